/*
 * Runs the development server as a command-line program. `main` fills the options with defaults
 * beside the executable, lets the arguments override them, and passes them to `serve`, which polls
 * until SIGINT or SIGTERM. An exception from there is printed and becomes exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "devserver/DevServer.h"

namespace {

constexpr int kDefaultPort = 8470;
constexpr std::chrono::milliseconds kPollInterval(5);

volatile std::sig_atomic_t stopRequested = 0;

void serve(devserver::Options options) {
    // Installed before the server is built, so a signal during startup is remembered and the loop
    // is never entered. The handler only sets the flag; `serve` then returns normally and the
    // server is destroyed.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });
    devserver::DevServer server(std::move(options));
    fmt::print("velmor-devserver: listening on {}\n", server.gateway());
    // Output to a pipe or file is buffered in blocks, so without this a waiting script would not
    // see the address.
    std::fflush(stdout);
    while (!stopRequested) {
        server.poll();
        for (const std::string& error : server.takeErrors()) fmt::print(stderr, "velmor-devserver: {}\n", error);
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    devserver::Options options{.assetsFolder = folder / "assets",
                               .stateFile = folder / "devserver-state.json",
                               .seed = std::random_device()(),
                               .port = kDefaultPort};

    CLI::App app("The stand-in for Velmor's gateway, socket server and resource server, on loopback only.");
    // Must precede the options, since it applies to those added afterwards. The seed differs on
    // each run, so its default text is blanked below.
    app.option_defaults()->always_capture_default();
    app.add_option("--port", options.port, "The HTTP port; 0 for any")->check(CLI::Range(0, 65535));
    app.add_option("--socket-port", options.socketPort, "The socket port; 0 for any")->check(CLI::Range(0, 65535));
    app.add_option("--assets", options.assetsFolder, "The assets folder");
    app.add_option("--state", options.stateFile, "The file that keeps the roles");
    app.add_option("--seed", options.seed, "The seed of all chance")->default_str("");
    CLI11_PARSE(app, argc, argv);

    try {
        serve(std::move(options));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmor-devserver: {}\n", error.what());
        return 1;
    }
}
