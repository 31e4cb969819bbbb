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

    static ZKUIFieldContents_Album* Create(engine::Object& parent);
    bool Initialize();
    void Show();
    void Hide();
    void UpdateUIState();
};
