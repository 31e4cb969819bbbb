#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

class ZKUIAlbumItemList;

namespace engine
{
class Object;
}

// The album tab: every album as a card; a tap on an open one makes it the
// current album, and the room behind turns its page to it.
class ZKUIFieldContents_Album final : public engine::Component
{
public:
    engine::Handle<ZKUIAlbumItemList> m_ItemList;
    // The photo button, shown while the selected album has its feed post.
    engine::Handle<engine::Object> m_PhotoIconGroup;

    static ZKUIFieldContents_Album* Create(engine::Object& parent);
    bool Initialize();
    void Show();
    void Hide();
    // Put away for good: the next visit makes its own.
    void Destroy();
    void UpdateUIState();
    // A new photo of the selected album for its post, as the feed takes one.
    void OnClickPhoto();
};
