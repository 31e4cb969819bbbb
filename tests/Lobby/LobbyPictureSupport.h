#pragma once

#include "ZKHudPictureSupport.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

// A 720 x 1280 UI root for a lobby screen, drawn into build/<tree>/lobby-shots
// for a person to look at.
struct LobbyPictureRoot
{
    explicit LobbyPictureRoot(engine::World& world)
    {
        root = world.CreateObject("Root");
        ui = root->AddComponent<engine::ui::UIRoot>();
        ui->SetScreenSize(720, 1280);
        root->AddComponent<engine::ui::Panel>();
    }
    void Draw(const char* file)
    {
        ZKHudPicture picture;
        ASSERT_TRUE(picture.IsReady());
        engine::DrawList list;
        ZKHudPicture::Background(list);
        engine::ui::DrawUI(*root, *ui, {}, list, picture.Atlases(), picture.Metrics());
        picture.Save(list, file);
    }

    engine::Object* root = nullptr;
    engine::ui::UIRoot* ui = nullptr;
};
