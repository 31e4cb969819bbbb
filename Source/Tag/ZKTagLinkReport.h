#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ZKTagData;

// A reference between tables that names nothing.
struct ZKTagLinkIssue
{
    const ZKTagData* from = nullptr; // the record holding the id (null: the table itself)
    std::string field;               // "ZKShopItemData.RewardID"
    uint32_t id = 0;
    std::string message; // "no reward drop 4097"
};

// What the post-load steps found dangling (they report and skip the entry
// instead of following the id), or what the table checks found refused.
class ZKTagLinkReport final
{
public:
    void Dangling(const ZKTagData* from, std::string_view field, uint32_t id, std::string_view what)
    {
        m_issues.push_back(
            {from, std::string(field), id, "no " + std::string(what) + " " + std::to_string(id)});
    }
    // A value the game would refuse when it uses the row.
    void Refused(const ZKTagData* from, std::string_view field, std::string_view message)
    {
        m_issues.push_back({from, std::string(field), 0, std::string(message)});
    }
    const std::vector<ZKTagLinkIssue>& GetIssues() const { return m_issues; }
    std::vector<ZKTagLinkIssue> TakeIssues() { return std::move(m_issues); }

private:
    std::vector<ZKTagLinkIssue> m_issues;
};
