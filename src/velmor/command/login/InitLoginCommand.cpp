/*
 * Runs the start-up chain before login: load the base files, install the texts, build the theme,
 * send the stored error log, then ask for the login settings. Each step starts the next, and the
 * caller's callback, kept in `onDone_`, runs at the end of the chain. The text service is the
 * shared state: the theme takes its formater from there, so the texts must be in place first.
 */
#include "velmor/command/login/InitLoginCommand.h"

#include <stdexcept>

#include "core/Manager.h"
#include "core/resource/FileDirectory.h"
#include "core/resource/FileUtil.h"
#include "core/resource/GetResourcePath.h"
#include "core/resource/ILibrary.h"
#include "core/text/Characters.h"
#include "platform/loop/Loop.h"
#include "platform/storage/Files.h"
#include "velmor/Config.h"
#include "velmor/VelmorTheme.h"
#include "velmor/command/enter/RouteFiles.h"
#include "velmor/events/LanguageEvent.h"
#include "velmor/events/NetEvent.h"

namespace velmor {
namespace {

constexpr double kPauseBeforeTexts = 500;

RouteFiles startUpFiles() {
    return RouteFiles()
        .plainAtlas(Config::UI_PATH, "base")
        .plainFile(Config::UI_PATH, "component.xml")
        .plainFile(Config::UI_PATH, "component.png")
        .plainFile(Config::CSS_PATH, "font.css")
        .plainFile(Config::INTERFACE_SOUND_PATH, "click.mp3")
        .file(Config::FONT_PATH, "font_fzcy_0.png")
        .file(Config::FONT_PATH, "font_fzcy.fnt")
        .file(Config::FONT_PATH, "font_number_0.png")
        .file(Config::FONT_PATH, "font_number.fnt")
        .atlas(Config::UI_PATH, "text");
}

void installTexts(const std::string& textTable) {
    const auto styles = FileUtil::readText(GetResourcePath::shipped(files::join(Config::CSS_PATH, "font.css")));
    const auto texts = FileUtil::readText(textTable);
    // Both files are checked before anything is sent, so a missing one leaves the text service as
    // it was.
    if (!styles || !texts) throw std::runtime_error("the style sheet or the text table cannot be read");
    Notifier::send(INIT_LANGUAGE, {.language = *texts, .cssObj = *styles});
}

/// A faulty downloaded table is logged and gives way to the shipped one: without texts the client would never reach
/// the update that replaces it.
void installNewestTexts() {
    const std::string table = files::join(Config::CONFIG_PATH, "language.dat");
    bool isInstalled = false;
    // An exception from the downloaded table ends inside the guard and leaves `isInstalled` false,
    // which leads to the shipped table below. That second attempt has no guard of its own.
    Loop::current().guarded([&] {
        installTexts(GetResourcePath::getFile(table));
        isInstalled = true;
    });
    if (!isInstalled) installTexts(GetResourcePath::shipped(table));
}

/// The theme styles new controls for as long as it lives, so it joins the shared objects.
void buildTheme() {
    const auto theme = make<VelmorTheme>(Manager::uiLibrary(), Manager::char_().formater());
    theme->initialize(Config::SWF_W, Config::SWF_H, Config::SCALE);
    Factory::getInstance().createObj(ManagerId<VelmorTheme>{"theme"}, theme);
}

void uploadErrorLog() {
    const std::string log = FileUtil::readText(FileDirectory::errorLog()).value_or("");
    if (log.empty()) return;
    // The text is copied into the request before the file is emptied. An empty or unreadable log
    // sends nothing.
    Notifier::send(WEB_REQUEST, {.protocol = Protocol_AMF::flashError, .data = {log}});
    FileUtil::tryWriting([] { FileUtil::writeString(FileDirectory::errorLog(), ""); });
}

}  // namespace

void InitLoginCommand::execute(const Callback<>& onDone) {
    onDone_ = onDone;
    ILibrary& library = Manager::uiLibrary();
    library.enqueue(startUpFiles().paths());
    library.loadQueue(retained([this](double progress) {
        // Progress is reported as a fraction, and 1 means that the queue is done. Capturing `self`
        // keeps the command alive through the pause.
        if (progress == 1) after(kPauseBeforeTexts, [this, self = shared_from_this()] { onFilesLoaded(); });
    }));
}

void InitLoginCommand::onFilesLoaded() {
    installNewestTexts();
    buildTheme();
    uploadErrorLog();
    askLoginSettings();
}

void InitLoginCommand::askLoginSettings() {
    // A retry repeats this request alone, not the loading or the theme.
    send(WEB_REQUEST, {.protocol = Protocol_AMF::getInitInfo,
                       .callback = onReply(retained([this] { onDone_(); })),
                       .onRetry = retained(&InitLoginCommand::askLoginSettings)});
}

}  // namespace velmor
