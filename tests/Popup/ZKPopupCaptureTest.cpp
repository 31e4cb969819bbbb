// The album photo's result popup: it shows the stored photo of its album,
// shares that file each time it is asked, and keeps no hold on the photo
// once closed.
#include "ZKPopupOpener.h"
#include "ZKPopupTestSupport.h"
#include "ZKPopup_ScreenCapture.h"
#include "ZKSocialServices.h"

#include "engine/Texture2D.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <vector>

namespace
{
class ZKPopupCaptureTest : public ZKPopupTest
{
protected:
    // The services are replaced by fakes: the path is built from the album number alone, and each
    // share notes its album in the shared list.
    ZKPopupCaptureTest()
    {
        ZKSocialServices& s = ZKSocialServices::Get();
        s.DecoImagePath = [](int32_t album) { return "/data/SNS/Deco" + std::to_string(album) + ".png"; };
        s.ShareDecoImage = [this](int32_t album) { shared.push_back(album); };
    }
    // The fakes hold a pointer to this fixture, so they must be gone before it is.
    ~ZKPopupCaptureTest() override { ZKSocialServices::Reset(); }
    ZKPopup_ScreenCaptureResult* Open(std::shared_ptr<const engine::Texture2D> image, int32_t album)
    {
        // The image is moved on, so this helper keeps no reference of its own. The use count
        // checked after closing relies on that.
        EXPECT_TRUE(ZKPopup_ScreenCaptureResult::Open(std::move(image), album));
        Frames(30);
        return Shown<ZKPopup_ScreenCaptureResult>(ZKPopupType::ScreenCaptureResult);
    }
    std::vector<int32_t> shared;
};
} // namespace

TEST_F(ZKPopupCaptureTest, SharingTwiceSharesTheSameFileTwice)
{
    auto photo = std::make_shared<const engine::Texture2D>(4, 4);
    ZKPopup_ScreenCaptureResult* popup = Open(photo, 7);
    ASSERT_NE(popup, nullptr);
    // The path follows from album 7, since the texture itself was made without one.
    EXPECT_EQ(popup->m_Texture.Get()->GetTexturePath(), "/data/SNS/Deco7.png");
    popup->OnClickShare();
    popup->OnClickShare();
    EXPECT_EQ(shared, (std::vector<int32_t>{7, 7}));
}

TEST_F(ZKPopupCaptureTest, ClosingDropsThePhotoAndTheNextShowsOnlyItsOwn)
{
    auto first = std::make_shared<const engine::Texture2D>(4, 4);
    ZKPopup_ScreenCaptureResult* popup = Open(first, 1);
    ASSERT_NE(popup, nullptr);
    popup->OnClickClose();
    Frames(30);
    EXPECT_EQ(first.use_count(), 1) << "the caller alone holds the photo";
    // The popup object is still there after closing and can be asked; its record and its texture
    // path must be empty.
    EXPECT_EQ(popup->GetRecord(), nullptr);
    EXPECT_EQ(popup->m_Texture.Get()->GetTexturePath(), "");

    auto second = std::make_shared<const engine::Texture2D>(4, 4);
    popup = Open(second, 2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_Texture.Get()->GetTexturePath(), "/data/SNS/Deco2.png");
    EXPECT_EQ(popup->GetRecord()->Image, second);
    popup->OnClickShare();
    // Sharing after a reopening must use the new album, not the 1 of the first show.
    EXPECT_EQ(shared, std::vector<int32_t>{2});
}
