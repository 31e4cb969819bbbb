#pragma once

#include "ZKUserAlbumState.h"

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine
{
class Object;
namespace ui
{
class Label;
class Sprite;
class Widget;
} // namespace ui
} // namespace engine

// One decoration of the album scene, drawn from its slot: the piece's picture
// ("deco_<album>_<piece>" in the album atlas, at its own size; a piece
// without one shows a coloured panel with its name), hidden until the slot
// is no longer None, and in decoration mode the sale
// button with its price, greyed when the stars are short, and the screen-edge
// indicators that stand in for a sale button panned off screen. The scene
// manager makes, pools and lays them out; the slot belongs to the album state.
class ZKUISound;

class ZKAlbumUIDecorateObject final : public engine::Component
{
public:
    using DecoListener = std::function<void(uint32_t decoUID)>;
    static constexpr const char* TemplatePath = "Prefab/UI/Album/AlbumUIDecorate";
    static constexpr const char* AtlasName = "Atlas/CommonUIAtlas";
    // The pieces' own pictures.
    static constexpr const char* PieceAtlas = "Atlas/Album";
    // Below these widget alphas a fading button ignores taps.
    static constexpr float BuyClickAlpha = 0.5f;
    // The sale button's and the edge markers' click.
    static constexpr uint32_t SaleButtonSoundID = 9101;
    static constexpr float IndicatorClickAlpha = 0.95f;

    // The parts, named as the scene's template names them.
    engine::Handle<engine::Object> m_ChildParent;
    engine::Handle<engine::Object> m_PosTransform;
    engine::Handle<engine::Object> m_DecoItemObject;
    engine::Handle<engine::ui::Sprite> m_ItemSprite;
    engine::Handle<engine::ui::Label> m_ItemLabel;
    engine::Handle<engine::ui::Widget> m_ItemAlphaWidget;
    engine::Handle<engine::Object> m_SalePrefabParent;
    engine::Handle<engine::Object> m_SaleButtonGroup;
    engine::Handle<engine::ui::Widget> m_SaleButtonWidget;
    engine::Handle<engine::Object> m_SaleButtonGuide;
    engine::Handle<ZKUISound> m_SaleButtonSound;
    engine::Handle<engine::Object> m_SalePrefabLeftParent;
    engine::Handle<engine::Object> m_SalePrefabRightParent;

    // A decoration object on a new child of the parent (the pool's holder).
    static ZKAlbumUIDecorateObject* CreateDecoObject(engine::Object& parent);

    void SetEventListener(DecoListener onSale, DecoListener onIndicator);
    // Shows the slot of the album; the anchors are the screen's left and
    // right edges; the alpha source is the scene's pulse, followed by an
    // item that waits for sale in decoration mode.
    void Set(uint32_t albumUID, ZKAlbumDecoSlot* slot, int32_t index, bool editMode,
             engine::Object* leftAnchor, engine::Object* rightAnchor, const float* itemAlpha, bool ingame);
    void SetEditMode(bool on);
    // After a purchase: a slot whose state moved is drawn again, the others
    // only recheck their price.
    void UpdateUIStageCheckState();
    bool IsSameDecoState() const { return m_slot && m_slot->State == m_shownState; }
    ZKAlbumDecoState DecoState() const { return m_shownState; }
    void ShowSaleButton();
    void PlayShowSaleButtonAnim();
    void PlayHideSaleButtonAnim();
    void PlayShowDecoItemAnim();
    void PlayHideDecoItemAnim();
    void UpdateLocalPos(float backdropX);
    void UpdateSaleIndicators();
    void PlayDecoOpenDirect();
    void StopAlbumDecoOpenDirect();
    void Clear();
    void SetParent(engine::Object& parent);
    void SetActive(bool on);
    void CreateTutorialFocusObject(const std::string& focusName);
    // The piece a tutorial points at: its price button bears the name.
    static constexpr const char* TutorialTargetName = "AlbumDecoration";
    // The tutorial name of a cleared object: no step looks for it.
    static constexpr const char* NoFocusName = "donotuse";
    static constexpr const char* SaleButtonGroupName = "SaleButtonGroup";
    void SetTutorialTarget(bool on);
    const std::string& GetTutorialFocusName() const { return m_focusName; }

    uint32_t GetDecoID() const { return m_slot ? m_slot->GetUID() : 0; }
    uint32_t GetDecoParentID() const { return m_slot && m_slot->Row ? m_slot->Row->ParentUID : 0; }
    int32_t GetPrice() const { return m_slot && m_slot->Row ? m_slot->Row->Price : 0; }
    const std::string& GetDisplayName() const;
    uint32_t GetAlbumID() const { return m_albumUID; }
    const ZKAlbumDecoSlot* GetSlot() const { return m_slot; }
    engine::Vector3 GetWorldPos() const;
    engine::Vector3 GetDecoLocalCenter() const;
    engine::Vector2 GetDecoSize() const;
    float GetAnimationLength() const { return OpenSeconds; }
    std::string GetBuyCompleteDesc() const;
    bool IsEditMode() const { return m_editMode; }
    bool IsSaleButtonGrey() const { return m_saleGrey; }
    bool IsOpening() const { return m_openUntil > 0; }
    // The sale button's template name ("TypeA_1".."TypeA_4"); empty before one is made.
    std::string GetSaleButtonName() const;
    bool IsSaleButtonShown() const;
    bool IsLeftIndicatorShown() const;
    bool IsRightIndicatorShown() const;

    // Bound to the sale button and the indicators.
    void OnClickBuy();
    void OnClickIndicator();

    static constexpr float OpenSeconds = 0.6f;

    int SaleSoundsPlayed() const { return m_saleSoundsPlayed; }

protected:
    void Update() override;

private:
    void RefreshState();
    void LoadAndShowDecoItem(bool follow);
    void StopDecoItemAnim();
    void SetSaleButtonGroupActive(bool on);
    void EnsureSaleButton();
    void UpdateSaleButtonGray();
    void SetSaleButtonAffordable(bool ok);
    void ShowIndicator(engine::Object* parent, engine::Object* other, engine::Object* anchor, float side);
    void FitItem();

    ZKAlbumDecoSlot* m_slot = nullptr;
    uint32_t m_albumUID = 0;
    int32_t m_index = 0;
    bool m_editMode = false;
    bool m_ingame = false;
    bool m_follow = false;
    bool m_saleGrey = true;
    ZKAlbumDecoState m_shownState = ZKAlbumDecoState::None;
    int m_saleSoundsPlayed = 0;
    const float* m_itemAlpha = nullptr;
    float m_itemTarget = 1;
    float m_saleTarget = 0;
    float m_openUntil = 0;
    engine::Handle<engine::Object> m_leftAnchor;
    engine::Handle<engine::Object> m_rightAnchor;
    engine::Handle<engine::Object> m_saleButton;
    engine::Handle<engine::ui::Sprite> m_saleButtonSprite;
    engine::Handle<engine::ui::Sprite> m_leftSprite;
    engine::Handle<engine::ui::Sprite> m_rightSprite;
    DecoListener m_onSale;
    DecoListener m_onIndicator;
    std::string m_focusName;
};
