#include "drive/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Mediator.h"
#include "velmor/events/MediatorEvent.h"
#include "velmor/module/net/AMF_Module.h"

namespace drive {
namespace {

using namespace platform;
namespace MediatorEvent = velmor::MediatorEvent;

/// After so many steps away from the hall it seeks the way back, and after so many it has met a dead end.
constexpr int kHomesickSteps = 150;
constexpr int kLostSteps = 750;

constexpr std::string_view kWaysToHall[] = {"*/close_btn", "*/ok_btn",        "*/combatAdjustArrow",
                                            "*/login_btn", "*/enterGame_btn", "*/register_btn"};

/// A fight lies several touches deep, and a logout throws away all that is open.
constexpr std::pair<std::string_view, double> kLeanings[] = {{"*/combat_btn", 20},
                                                             {"PlayMediator/*_btn", 5},
                                                             {"*/barrier/btn", 5},
                                                             {"*/logout_btn", 0.05},
                                                             {"*/channelYes_btn", 0.3}};

constexpr std::string_view kTexts[] = {
    "hello",
    "Robin",
    "0",
    "7",
    "99999999999999999999",
    "-1",
    " ",
    "勇者无敌",
    "😀é",
    "<b>&amp;</font><br/>",
    "{X} {} %s",
    "\\\"'\\\\",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
constexpr std::string_view kKeys[] = {"enter", "tab", "backspace", "backspace 30", "delete", "left", "home", "end"};

/// `{}` takes a random number of up to four digits.
constexpr std::string_view kFaults[] = {"drop *",    "delay * {}", "delay * {}", "refuse * 30703", "refuse * -1",
                                        "fault *",   "fail *",     "garble *",   "truncate *",     "omit * {}",
                                        "omit * {}", "omit * {}",  "omit * {}",  "omit * {}"};

constexpr double kShareOfStackedFaults = 0.2;

/// The landscape sizes of the hall's journey of sizes, by the kind of device that has them: a phone fills the window
/// and cuts off what overflows, a tablet shows the whole stage.
constexpr std::string_view kPhoneSizes[] = {"800x480", "2340x1080"};
constexpr std::string_view kTabletSizes[] = {"2048x1536", "2560x1080"};
constexpr double kShareOfResizes = 0.003;

// Virtual milliseconds.
constexpr int kPauses[] = {0, 0, 100, 250, 250, 400, 400, 800};
constexpr int kAbsences[] = {100, 5000, 60'000, 600'000, 3'600'000};

template <class T, std::size_t size>
const T& anyOf(const T (&choices)[size], Random& random) {
    return choices[random.between(0, size - 1)];
}

std::string written(Point point) {
    return fmt::format("{:.0f} {:.0f}", point.x, point.y);
}

/// Rows and tiles are alike whatever they show; buttons differ by their names, or else their labels.
std::string ownName(const DisplayObject& object) {
    const auto* button = dynamic_cast<const Button*>(&object);
    if (object.name().empty()) return button ? className(object) + button->label() : className(object);
    return button ? object.name() : object.name().substr(0, object.name().find_first_of("0123456789"));
}

/// As "MallMediator/row_/buy_btn": the view, what is named within it, and the object.
std::string pathName(const DisplayObject& object) {
    std::string path = ownName(object);
    for (const DisplayObject* above = object.parent(); above && above->parent(); above = above->parent()) {
        if (above->name().ends_with("Layer")) break;
        const bool isView = above->parent()->name().ends_with("Layer");
        if (isView || !above->name().empty()) path = ownName(*above) + "/" + path;
    }
    std::ranges::replace(path, '\n', ' ');
    return path;
}

double weightOf(const DisplayObject& object, std::string_view path) {
    for (const auto& [pattern, weight] : kLeanings) {
        if (matchesPattern(path, pattern)) return weight;
    }
    if (dynamic_cast<const Button*>(&object) || object.name().ends_with("btn")) return 1;
    // Every loaded picture listens for touches, though few are meant to be touched.
    return className(object) == "GImageLoader" ? 0.01 : 0.3;
}

bool isOpen(std::string_view mediator) {
    return Facade::current().retrieveMediator(mediator) != nullptr;
}

}  // namespace

Monkey::Monkey(Session& session, std::ostream& journal, const MonkeyOptions& options)
    : session_(session),
      journal_(journal),
      random_(options.seed),
      hasFaults_(options.hasFaults),
      account_(options.account),
      isPhone_(session.clientOptions().device.isPhone) {}

void Monkey::logIn() {
    play("account " + account_);
    play("timed events");
    play(fmt::format("clock 2026-01-{:02} {:02}:{:02}", random_.between(5, 11), random_.between(0, 23),
                     random_.between(0, 59)));
    play("allow missing glyph *");
    if (hasFaults_) {
        for (const char* kind : {"error", "missing", "server error"}) play(fmt::format("allow {} *", kind));
    }
    if (account_ == "player") play("server skipTutorial");
    for (const char* button : {"login_btn", "Announcement/close_btn", "enterGame_btn"})
        play(fmt::format("tap {}", button));
    if (account_ == "player") {
        for (const char* step : {"tap role_1", "tap jw_btn", "tap name_txt", "key enter", "tap name_txt", "type Robin",
                                 "tap register_btn"})
            play(step);
    }
    play("await HallMediator");
}

void Monkey::step() {
    ++steps_;
    checkForDeadEnd();
    look();
    if (lastStepInHall_ == steps_ && chance(0.03)) play("server say 1 120 Anybody up for a fight?");
    if (hasFaults_ && !isHomesick()) planFault();
    if (chance(kShareOfResizes)) resize();
    act();
    linger();
    if (session_.client().loop().isQuitting()) play("restart");
}

std::string Monkey::summary() const {
    std::string screens;
    for (const auto& [name, count] : openings_) screens += fmt::format(" {}:{}", name, count);
    return fmt::format("{} steps and {} calls reached {} screens:{}\n", steps_, session_.calls().size(),
                       openings_.size(), screens);
}

void Monkey::look() {
    const Scene scene = session_.client().scene();
    if (steps_ % 4 == 0) session_.client().loop().guarded([&] { scene.paint(); });
    targets_.clear();
    isTyping_ = false;
    for (const auto& [object, point] : scene.touchables(random_)) {
        if (const auto* input = dynamic_cast<TextInput*>(object); input && input->hasFocus()) isTyping_ = true;
        std::string name = pathName(*object);
        if (name.starts_with(MediatorEvent::HallMediator.name)) lastStepInHall_ = steps_;
        // Alerts all look alike, and are told apart by what raised them.
        if (name.starts_with("Alert")) name = lastTapped_ + " > " + name;
        targets_.push_back({{name, weightOf(*object, name)}, point});
    }
    noteScreens();
    // Many popups close at a touch outside them.
    targets_.push_back({{"around " + (openScreens_.empty() ? "" : openScreens_.back()), 0.3}, anyPoint()});
}

void Monkey::noteScreens() {
    std::vector<std::string> open;
    for (const auto& mediator : Facade::current().mediators()) open.push_back(mediator->name());
    for (const std::string& name : open) {
        if (std::ranges::count(openScreens_, name) == 0) ++openings_[name];
    }
    openScreens_ = std::move(open);
}

void Monkey::checkForDeadEnd() {
    if (steps_ - lastStepInHall_ > kLostSteps) throw Failure("dead end: no way leads back to the hall");
    const auto isBusy = [this] { return !session_.client().scene().find("popupLayer/NetLoading").empty(); };
    const auto isPending = [] { return Notifier::proxy<velmor::model::AMF_Module>().hasPendingCalls(); };
    // Files may still be loading, which takes some frames.
    for (int waits = 0; isBusy() && !isPending(); ++waits) {
        if (waits == 100) throw Failure("dead end: the busy popup stays although nothing is pending");
        play(fmt::format("wait {}", waits < 10 ? 50 : 200));
    }
}

void Monkey::planFault() {
    if (chance(0.005)) play(chance(0.7) ? "server cut midframe" : "server cut");
    // A fault waits for the next call, so there is one at a time.
    if (session_.calls().size() == callsAtLastFault_) return;
    if (chance(0.1)) {
        callsAtLastFault_ = session_.calls().size();
        planOneFault();
        // The second goes to the call after the first's.
        if (chance(kShareOfStackedFaults)) planOneFault();
    }
}

void Monkey::planOneFault() {
    play("server " + fmt::format(fmt::runtime(anyOf(kFaults, random_)), random_.between(1, 9999)));
}

/// The player turns the device or drags the window's edge; what is shown fits itself to the new size.
void Monkey::resize() {
    play(fmt::format("window {}", isPhone_ ? anyOf(kPhoneSizes, random_) : anyOf(kTabletSizes, random_)));
}

void Monkey::act() {
    static constexpr std::pair<double, void (Monkey::*)()> kActions[] = {
        {0.04, &Monkey::tapTwice}, {0.05, &Monkey::tapAnywhere},    {0.04, &Monkey::drag}, {0.05, &Monkey::swipe},
        {0.02, &Monkey::scroll},   {0.01, &Monkey::leaveForAWhile}, {0.005, &Monkey::back}};
    if (isTyping_ && chance(0.7)) return type();
    if (isHomesick() && chance(0.6) && headForHall()) return;
    double roll = random_.next();
    for (const auto& [share, action] : kActions) {
        if ((roll -= share) < 0) return (this->*action)();
    }
    tap();
}

void Monkey::linger() {
    if (session_.client().loop().isQuitting()) return;
    const bool isFighting = isOpen(MediatorEvent::CombatMediator) && !isOpen(MediatorEvent::CombatResultMediator);
    const bool isWaiting = Notifier::proxy<velmor::model::AMF_Module>().hasPendingCalls();
    if (isFighting && chance(0.8)) {
        // Long frames get through a fight cheaply, as on a phone that stalls.
        for (int frame = 0; frame < 20 && !session_.client().loop().isQuitting(); ++frame) play("skip 300");
    } else if (const int pause = anyOf(kPauses, random_) * (isWaiting ? 3 : 1)) {
        play(fmt::format("wait {}", pause));
    }
}

void Monkey::tap() {
    const Target& target = targets_[curiosity_.choose({targets_.begin(), targets_.end()}, random_)];
    if (!matchesPattern(target.name, "* > *") && !target.name.starts_with("around")) lastTapped_ = target.name;
    perform("tap " + written(target.point), target.name);
}

/// The second tap lands before the screen has answered the first.
void Monkey::tapTwice() {
    const Target& first = anyTarget();
    const Target& second = chance(0.5) ? first : anyTarget();
    for (const Target* target : {&first, &second}) perform("jab " + written(target->point), target->name);
}

void Monkey::tapAnywhere() {
    perform("tap " + written(anyPoint()));
}

void Monkey::drag() {
    const Target& from = anyTarget();
    perform(fmt::format("drag {} to {}", written(from.point), written(anyTarget().point)), from.name);
}

void Monkey::swipe() {
    const Point from = anyPoint();
    perform(fmt::format("drag {} to {}", written(from), written(anyPoint())));
}

void Monkey::scroll() {
    const Target& target = anyTarget();
    perform(fmt::format("scroll {} {}", written(target.point), random_.between(-10, 30)), target.name);
}

void Monkey::type() {
    if (chance(0.4)) return perform(fmt::format("key {}", anyOf(kKeys, random_)));
    perform(fmt::format("type \"{}\"", anyOf(kTexts, random_)));
}

void Monkey::back() {
    perform("back");
}

/// Now and then with a finger on the screen.
void Monkey::leaveForAWhile() {
    if (chance(0.3)) play("press " + written(anyTarget().point));
    perform("pause");
    if (!session_.client().loop().isQuitting()) play(fmt::format("skip {}", anyOf(kAbsences, random_)));
    play("resume");
}

bool Monkey::headForHall() {
    for (const std::string_view way : kWaysToHall) {
        const auto found =
            std::ranges::find_if(targets_, [&](const Target& each) { return matchesPattern(each.name, way); });
        if (found == targets_.end()) continue;
        perform("tap " + written(found->point), found->name);
        return true;
    }
    return false;
}

void Monkey::play(const std::string& text, const std::string& comment) {
    journal_ << text << comment << std::endl;
    player_.play({.text = text});
}

void Monkey::perform(const std::string& text, const std::string& subject) {
    play(text, fmt::format("  # step {} {}", steps_, subject));
}

const Monkey::Target& Monkey::anyTarget() {
    return targets_[random_.between(0, static_cast<int>(targets_.size()) - 1)];
}

Point Monkey::anyPoint() {
    const Stage& stage = session_.client().window().stage();
    return {std::floor(stage.width() * random_.next()), std::floor(stage.height() * random_.next())};
}

bool Monkey::isHomesick() const {
    return steps_ - lastStepInHall_ > kHomesickSteps;
}

}  // namespace drive
