/*
 * Gives programs the same game options and the same way to fail. AddGameOptions() comes first,
 * then RunProgram(), which fills the options while parsing and only afterwards calls `run`. The
 * options must outlive the parse, since they are held by reference.
 */
#pragma once

// What the programs' command lines have in common.

#include <CLI/CLI.hpp>

#include <functional>
#include <iostream>

#include "app/Game.h"

namespace mg {

inline void AddGameOptions(CLI::App& app, GameOptions& options) {
    const std::map<std::string, PlatformKind> platforms = {
        {"other", PlatformKind::Other}, {"android", PlatformKind::Android}, {"iphone", PlatformKind::IPhone}};
    // An empty string accepts the value; other text becomes the error.
    const auto isWebAddress = [](const std::string& url) {
        return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http or https address";
    };
    app.add_option("--data", options.dataFolder, "The folder for saves and settings")->type_name("DIR");
    app.add_option("--server", options.serverUrl, "Join this backend instead of the embedded one")
        ->type_name("URL")
        ->check(isWebAddress);
    // The map is captured by copy because this runs during the parse, when the local one is gone.
    app.add_option_function<std::string>(
           "--platform", [&options, platforms](const std::string& name) { options.platform = platforms.at(name); },
           "The kind of device to behave as")
        ->check(CLI::IsMember(platforms));
}

// A bad argument gives one line and status 2; a failure of `run` one line and status 1.
inline int RunProgram(CLI::App& app, int argc, char** argv, const std::function<void()>& run) {
    try {
        app.parse(argc, argv);
        run();
        return 0;
    } catch (const CLI::Success& help) {
        // A request for help also arrives as an exception, so it is caught ahead of the general
        // handler.
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return dynamic_cast<const CLI::ParseError*>(&error) ? 2 : 1;
    }
}

}  // namespace mg
