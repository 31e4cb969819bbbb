#pragma once

#include "ZKHudPictureSupport.h"
#include "ZKPopupTestSupport.h"

#include "engine/ui/UIDraw.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

// The popups drawn at 720 x 1280 under a UI root of their own, saved into
// build/<tree>/popup-shots for a person to look at.
class ZKPopupPictureTest : public ZKPopupTest
{
protected:
    ZKPopupPictureTest()
    {
        root = world.CreateObject("PopupRoot");
        ui = root->AddComponent<engine::ui::UIRoot>();
        ui->SetScreenSize(720, 1280);
        root->AddComponent<engine::ui::Panel>();
        popups.SetPopupParent(root);
    }
    void Draw(const char* file)
    {
        engine::DrawList list;
        ZKHudPicture::Background(list);
        engine::ui::DrawUI(*root, *ui, {}, list, picture.Atlases(), picture.Metrics());
        picture.Save(list, file);
    }

    ZKHudPicture picture;
    engine::Object* root = nullptr;
    engine::ui::UIRoot* ui = nullptr;
};
