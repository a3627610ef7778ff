/*
 * Carries out an operator's command, given as a list of words, against the backend. The first word
 * picks an entry from a table, whose usage text also decides how many words are needed and whether
 * a player is loaded first. The chosen function then runs inside Backend::Run with the access its
 * entry names; it changes the loaded player or runs SQL, and returns the text to print. Changes to
 * the player need no SQL here, since Run stores them. A refusal on the way reaches the caller as
 * std::invalid_argument.
 */
#include "server/Operator.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <span>

#include "server/Backend.h"
#include "server/calls/ReadOnlyData.h"
#include "server/calls/Tags.h"

namespace mg::server {
namespace {

using Arguments = std::span<const std::string>;

constexpr int kMaxTextLength = 2000;

// Starts at -1, so whatever leaves the number unread also fails the range check. "12x" stops
// before the end and is passed on as -1; empty text and a number too large for 64 bits leave gems
// at -1. A minus sign is read, and the range then refuses the value.
std::int64_t ReadGems(const std::string& text) {
    std::int64_t gems = -1;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), gems);
    RequireInRange("N", read.ptr == text.data() + text.size() ? gems : -1, 0, kMaxGems);
    return gems;
}

std::string ListPlayers(Call& call, Arguments) {
    std::string lines;
    const char* query = "SELECT id, gems, last_login, display_name FROM players ORDER BY first_login, id";
    // The id breaks ties between accounts with the same first login, so the order stays the same
    // from one run to the next.
    for (const Row& row : call.sql.Rows(4, query)) {
        lines += fmt::format("{}  {:>6} gems  last login {}  {}\n", row[0].Text(), row[1].Text(),
                             IsoText(FromStamp(row[2].Number())), row[3].Text());
    }
    return lines;
}

std::string ShowPlayer(Call& call, Arguments) {
    const Player& player = call.player;
    std::string lines =
        fmt::format("Name: {}\nFirst login: {}\nTester: {}\nTags: {}\n", player.displayName,
                    IsoText(FromStamp(player.firstLogin)), player.isTester ? "on" : "off", fmt::join(Tags(call), ", "));
    for (const auto& [key, value] : ReadOnlyData(call)) lines += fmt::format("{}: {}\n", key, value);
    const char* query = "SELECT name, value FROM user_data WHERE player_id = ? ORDER BY name";
    // Escaped, because a player wrote it and a terminal will show it.
    for (const Row& row : call.sql.Rows(2, query, {player.id})) {
        lines += fmt::format("{:?}: {:?}\n", row[0].Text(), row[1].Text());
    }
    return lines;
}

std::string SendGems(Call& call, Arguments arguments) {
    // arguments[0] is the player's ID, so the amount is arguments[1]. It is added to what already
    // waits, up to the limit: 999,990 waiting and 20 more make 999,999.
    call.player.pendingGems = std::min(call.player.pendingGems + ReadGems(arguments[1]), kMaxGems);
    return fmt::format("{} gems wait for the player's next login\n", call.player.pendingGems);
}

std::string SetBalance(Call& call, Arguments arguments) {
    // Replaces the balance instead of adding to it, and leaves totalGems and the pending gems as
    // they are.
    call.player.gems = ReadGems(arguments[1]);
    return fmt::format("The balance is {} gems\n", call.player.gems);
}

std::string SendCommand(Call& call, Arguments arguments) {
    // A length of 0 is allowed because empty text is how a pending command is withdrawn. There is
    // room for one command, so a new text replaces one that still waits.
    RequireLength("TEXT", arguments[1], 0, kMaxTextLength);
    call.player.supportCommand = arguments[1];
    // Even the same text again is a new command, which the game has not seen yet.
    call.player.supportCommandRead = false;
    return arguments[1].empty() ? "No command is pending\n" : "The command waits for the player's next login\n";
}

std::string Tag(Call& call, Arguments arguments) {
    AddTag(call, arguments[1]);
    return fmt::format("Tags: {}\n", fmt::join(Tags(call), ", "));
}

std::string Untag(Call& call, Arguments arguments) {
    RemoveTag(call, arguments[1]);
    return fmt::format("Tags: {}\n", fmt::join(Tags(call), ", "));
}

std::string SetTester(Call& call, Arguments arguments) {
    Require(arguments[1] == "on" || arguments[1] == "off", ErrorCode::InvalidRequest, "Say on or off");
    call.player.isTester = arguments[1] == "on";
    return fmt::format("Tester: {}\n", arguments[1]);
}

std::string SetFirstLogin(Call& call, Arguments arguments) {
    const auto time = ParseIsoText(arguments[1]);
    Require(time.has_value(), ErrorCode::InvalidRequest, "DATE must be like 2023-05-02 or 2023-05-02T10:20:31Z");
    // A date alone means midnight UTC: 2023-05-02 is stored and reported as 2023-05-02T00:00:00Z.
    call.player.firstLogin = Stamp(*time);
    return fmt::format("First login: {}\n", IsoText(*time));
}

std::string SetVersion(Call& call, Arguments arguments) {
    const std::string& version = arguments[0];
    // Accepts "1" and "1.1"; refuses "", ".5", "1." and "1.2.3". The test for empty text has to
    // come first, because front() and back() need a character.
    const bool isDecimal = !version.empty() && version.find_first_not_of("0123456789.") == std::string::npos &&
                           std::ranges::count(version, '.') <= 1 && version.front() != '.' && version.back() != '.';
    Require(isDecimal, ErrorCode::InvalidRequest, "V must be a plain decimal such as 1.1");
    call.sql.Run("UPDATE settings SET value = ? WHERE name = 'game_version'", {version});
    return fmt::format("The newest version is {}\n", version);
}

std::string PostNews(Call& call, Arguments arguments) {
    RequireName("TITLE", arguments[0], 1, kMaxNameLength);
    RequireLength("TEXT", arguments[1], 1, kMaxTextLength);
    // The values go in by position: time, title, text. A change to the order of the table's
    // columns must be made here too.
    call.sql.Run("INSERT INTO news VALUES (?, ?, ?)", {Stamp(call.now), arguments[0], arguments[1]});
    return "Posted\n";
}

// The usage text is more than help: its first word is the command's name, and its spaces are
// counted to check the arguments. It therefore needs single spaces, and none within the name of an
// argument.
struct Command {
    std::string_view usage;  // the name, then a word for each argument; a first argument "ID" selects the player
    std::string_view summary;
    Access access;
    std::string (*run)(Call&, Arguments);

    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
    // For "gems ID N" the rest after the name is " ID N", so a player is loaded; for "version V"
    // it is " V", and for "players" it is empty.
    bool TakesPlayer() const { return usage.substr(Name().size()).starts_with(" ID"); }
};

constexpr Command kCommands[] = {
    {"players", "lists the accounts, oldest first", Access::Read, ListPlayers},
    {"show ID", "prints what the server holds about a player", Access::Read, ShowPlayer},
    {"gems ID N", "sends support gems, which arrive at the next login", Access::Write, SendGems},
    {"balance ID N", "sets the gem balance", Access::Write, SetBalance},
    {"command ID TEXT", "sends a support command, such as SkipTutorial or AddFame_250", Access::Write, SendCommand},
    {"tag ID TAG", "adds a player tag", Access::Write, Tag},
    {"untag ID TAG", "removes a player tag", Access::Write, Untag},
    {"tester ID on|off", "lets the player add time-boost items", Access::Write, SetTester},
    {"first-login ID DATE", "sets the date of the first login", Access::Write, SetFirstLogin},
    {"version V", "announces the newest version of the game", Access::Write, SetVersion},
    {"news TITLE TEXT", "posts a news item", Access::Write, PostNews},
};

const Command& FindCommand(const std::vector<std::string>& words) {
    const std::string name = words.empty() ? "" : words.front();
    const auto command = std::ranges::find(kCommands, name, &Command::Name);
    if (command == std::end(kCommands)) throw std::invalid_argument(fmt::format("No such command: {}", name));
    // "gems ID N" has two spaces and so needs three words. A text with spaces of its own, such as
    // a news item, must arrive as a single word of the list.
    if (std::ssize(words) != std::ranges::count(command->usage, ' ') + 1) {
        throw std::invalid_argument(fmt::format("Usage: {}", command->usage));
    }
    return *command;
}

}  // namespace

std::string Operate(Backend& backend, const std::vector<std::string>& words) {
    const Command& command = FindCommand(words);
    // FindCommand has refused an empty list by now, so there is a first word to skip, and the
    // arguments can be indexed without further checks. The span points into words and copies
    // nothing.
    const Arguments arguments = std::span(words).subspan(1);
    const Backend::FindPlayer findPlayer = [&](Sql& sql, UtcTime) {
        // The player is loaded with the command's own access, the same one that Run gets below.
        const auto player = LoadPlayer(sql, arguments[0], command.access);
        Require(player.has_value(), ErrorCode::NotFound, "No such player: " + arguments[0]);
        return *player;
    };
    std::string output;
    try {
        // Commands without an ID pass an empty function, and Run then works for nobody;
        // call.player is not theirs to use. The output is returned after Run has come back, so a
        // command whose transaction fails reports no success.
        backend.Run(command.access, command.TakesPlayer() ? findPlayer : nullptr,
                    [&](Call& call) { output = command.run(call, arguments); });
    } catch (const Refusal& refusal) {
        throw std::invalid_argument(refusal.what());
    }
    return output;
}

std::string OperatorHelp() {
    std::string lines;
    for (const Command& command : kCommands) lines += fmt::format("  {:<28}{}\n", command.usage, command.summary);
    return lines;
}

}  // namespace mg::server
