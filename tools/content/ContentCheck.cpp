/*
 * Passes one Findings through five checks in turn, so the lines come out in the order of the
 * calls.
 */
#include "content/ContentCheck.h"

namespace mg {

std::vector<std::string> CheckContent(const GameContent& content, const std::filesystem::path& folder) {
    Findings findings;
    CheckObjects(content, findings);
    CheckGoods(content, findings);
    CheckProgression(content, findings);
    CheckCards(content, findings);
    CheckTerms(content, folder, findings);
    return findings.Lines();
}

}  // namespace mg
