/*
 * Fills the table from each group of calls, then answers a request by running the entry stored
 * under its path.
 */
#include "server/calls/CallTable.h"

namespace mg::server {

CallTable::CallTable() {
    for (const auto add :
         {AddLoginCalls, AddAccountCalls, AddPlayerDataCalls, AddTimeCalls, AddSpendCalls, AddRewardCalls,
          AddBoostCalls, AddLeaderboardCalls, AddFileCalls, AddFriendCalls, AddSharedGroupCalls, AddEntityGroupCalls}) {
        add(*this);
    }
}

std::string CallTable::Answer(const std::string& path, std::string_view body, const Runners& runners) const {
    const auto entry = m_Entries.find(path);
    Require(entry != m_Entries.end(), ErrorCode::UnknownCall, "No such call");
    try {
        return entry->second(body, runners);
    } catch (const wire::DecodeError& error) {
        throw Refusal(ErrorCode::InvalidRequest, error.what());
    }
}

}  // namespace mg::server
