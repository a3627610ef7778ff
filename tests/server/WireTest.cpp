/*
 * Checks the wire codec from both sides: what an answer's body decodes to, and what is left of an
 * encoded record once its secrets are taken out.
 */
#include <gtest/gtest.h>

#include "wire/Accounts.h"
#include "wire/Codec.h"

namespace mg::wire {
namespace {

TEST(Wire, AFunctionsValueReadsAsText) {
    // Null gives no text at all rather than the word "null", and a string loses its quotes.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"true", "True"}, {"-12", "-12"}, {"120.5", "120.5"}, {"\"80_3\"", "80_3"}, {"null", std::nullopt}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Decode<FunctionResult>(fmt::format(R"({{"value": {}, "logs": []}})", value)).Text(), text);
    }
}

TEST(Wire, AProxysPageIsAnErrorWhateverItsStatus) {
    for (const int status : {200, 502}) {
        const Error error = std::get<Error>(DecodeAnswer<Done>(status, "<html>"));
        EXPECT_EQ(error.code, ErrorCode::UnreadableAnswer);
        EXPECT_EQ(error.httpStatus, status);
    }
}

TEST(Wire, SecretsAreLeftOutAtAnyDepth) {
    const auto shown = [](const auto& record) { return WithoutSecrets(nlohmann::json::parse(Encode(record))).dump(); };
    // The secret sits inside the nested device here; its key goes with it, while the platform
    // beside it stays.
    EXPECT_EQ(shown(LinkDevice{{"android", "secret"}}), R"({"device":{"platform":"android"},"force":false})");
    for (const std::string& text : {shown(LoginWithCustomId{"secret"}), shown(LoginResult{.sessionToken = "secret"}),
                                    shown(LinkGameService{{.credential = "secret"}})}) {
        EXPECT_EQ(text.find("secret"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace mg::wire
