/*
 * Measures how the cost of a plain list, the card list and the friend list grows with length, by
 * giving `sideBySide` two trials that differ only in their count. The data is built when a trial
 * is made, and each run of the trial builds a new screen from it. For the two scrolling cases the
 * screen goes to `timeOfScrollingFrame`, which returns the mean cost of a frame. The trials step
 * the current loop, so the function that starts them keeps a loop or a sample game alive until
 * they are done.
 */
#include <cmath>

#include "Benchmarks.h"
#include "SampleGame.h"
#include "component/GList.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "core/text/Characters.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"
#include "platform/event/Observable.h"
#include "platform/loop/Loop.h"
#include "platform/render/Painter.h"
#include "platform/storage/Files.h"
#include "platform/text/Fonts.h"
#include "velmor/VelmorTheme.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/friend/Friend.h"
#include "velmor/module/user/User.h"
#include "velmor/ui/cardList/CardIntensify.h"
#include "velmor/ui/friend/FriendList.h"

namespace bench {
namespace {

using namespace velmor;

constexpr int kRounds = 15;
constexpr int kFriendRounds = 7;
constexpr int kOpeningFrames = 30;
constexpr int kScrollingFrames = 600;
constexpr double kPixelsPerFrame = 23;
/// Both sizes show the same mix of cards.
constexpr int kDefinitionsUsed = 50;

// Returns the first list met depth first, which may be the object itself, or null. The plain list
// is handed over directly, while the card list is buried inside its screen.
List* listIn(DisplayObject& object) {
    if (auto* list = dynamic_cast<List*>(&object)) return list;
    if (const auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            if (List* list = listIn(*child)) return list;
        }
    }
    return nullptr;
}

/// Scrolling, recycling, layout and the making of vertices. The GPU's share is the same at any length and is left out.
double timeOfScrollingFrame(const Ref<DisplayObject>& screen) {
    // Takes whichever loop the caller has alive, so one must exist before any trial runs.
    Loop& loop = Loop::current();
    const auto stage = make<Stage>();
    stage->addChild(screen);
    // Opening the screen is kept out of the measured time, and the scroll range is read only
    // afterwards.
    for (int frame = 0; frame < kOpeningFrames; ++frame) loop.step();

    List& list = *listIn(*screen);
    const double range = list.maxScrollPosition().y;
    // Declared outside the loop and cleared for each frame, so that its storage can be reused.
    DrawList drawList;
    const double total = processorTime([&] {
        for (int frame = 1; frame <= kScrollingFrames; ++frame) {
            // The remainder turns a steady advance into scrolling down and back up. With a range
            // of 500, frame 30 has advanced 690, which is 310 short of 1000, so the list is at 310
            // on its way back. A range of 0 would give no number, so the content must be longer
            // than the view.
            list.scrollTo({0, std::abs(std::remainder(frame * kPixelsPerFrame, 2 * range))});
            loop.step();
            drawList.clear();
            Painter painter(drawList, {}, stage->localBounds());
            stage->paint(painter);
        }
    });
    // Done after the clock has stopped, so that taking the screen down is not charged to its
    // frames.
    stage->dispose();
    return total / kScrollingFrames;
}

struct Entry : Record {
    Observable<int> Level{*this, "Level"};
};

class EntryRow : public GListItem<Entry> {
public:
    explicit EntryRow(const TexturePtr& texture) : GListItem(250, 90) {
        // The centre of 16 by 16 leaves a border of 8 on each side of the 32 pixel texture.
        addChild(make<Scale9Image>(texture, Rect{8, 8, 16, 16}))->setSize(250, 90);
        mark_ = addChild(make<Image>(texture), {.right = 5, .verticalCenter = 0});
    }

private:
    // Sets the mark for odd levels as well as even ones, so a recycled row does not keep the mark
    // of the entry it showed before.
    void drawItem(const Ref<Entry>& entry) override { mark_->setVisible(entry->Level % 2 == 0); }

    Ref<Image> mark_;
};

// The entries are made once and shared by all rounds, while the list, its rows and their texture
// are new in each.
Trial scrollingEntries(int count) {
    std::vector<Ref<Entry>> entries;
    for (int i = 0; i < count; ++i) entries.emplace_back(make<Entry>())->Level = i;
    return [entries] {
        const auto list = make<GList<Entry>>();
        list->setSize(510, 470);
        list->setLayout(TiledRowsLayout{.horizontalGap = 10, .verticalGap = 5});
        list->setRowType<EntryRow>(Texture::fromColor(32, 32, 0xFFFFFFFF));
        list->setDataProvider(entries);
        return timeOfScrollingFrame(list);
    };
}

// Loads the atlases, images and fonts the game's screens need. Loading advances with the loop, so
// this steps it until the queue reports a progress of 1, then sets up the text formatter before
// the theme that takes it.
Ref<VelmorTheme> loadLook(Loop& loop) {
    const std::string assets = besideProgram("assets/");
    ILibrary& library = Manager::uiLibrary();
    for (const char* atlas : {"image/texture/base", "image/texture/text", "image/card/head/head"}) {
        library.enqueue(assets + atlas + ".atf");
        library.enqueue(assets + atlas + ".xml");
    }
    for (const char* file :
         {"image/texture/component.png", "image/texture/component.xml", "font/font_fzcy.fnt", "font/font_fzcy_0.png"}) {
        library.enqueue(assets + file);
    }
    bool isLoaded = false;
    // The callback holds a reference to a local, which stays valid because the function waits for
    // the 1 before it goes on.
    library.loadQueue(detached([&isLoaded](double done) { isLoaded = done == 1; }));
    while (!isLoaded) loop.step();

    fonts::loadDeviceFont(assets + "font/device.ttc");
    Manager::char_().setFormater(make<CSSer>(files::read(assets + "font.css").value()));
    auto theme = make<VelmorTheme>(library, Manager::char_().formater());
    theme->initialize(1136, 640, 1);
    return theme;
}

model::CardObjList makeCards(const model::Card& definitions, int count) {
    model::CardObjList cards;
    for (int i = 0; i < count; ++i) {
        // Index 0, 3, 6 and so on up to 147, then from 0 again: card 52 (i = 51) uses definition
        // 3. The table must have at least 148 rows.
        const int id = definitions.getCardList()[i % kDefinitionsUsed * 3]->BaseId;
        cards.push_back(definitions.createCardObj(std::to_string(i + 1), id, Value::list({id, i % 37 * 731})));
    }
    return cards;
}

// The cards are made here, outside the rounds. The facade is held by reference and has to outlive
// the trial.
Trial scrollingCards(BFacade& facade, int count) {
    return [&facade, cards = makeCards(facade.proxy<model::Card>(), count)] {
        const auto screen = make<ui::CardIntensify>();
        screen->initData({facade.proxy<model::User>().playerRoleObj(), cards});
        return timeOfScrollingFrame(screen);
    };
}

/// As the server sends them: profiles by role id, and every third friend's waiting gift.
std::pair<Value, Value> friendReply(int count) {
    Value::Map profiles;
    Value::Map gifts;
    for (int i = 0; i < count; ++i) {
        // Role ids are 7 apart, so they are unique: friend 3 has 200021, camp 0, 339 experience
        // and, as 3 divides by 3, a gift.
        const int rid = 200000 + i * 7;
        const std::string key = std::to_string(rid);
        profiles.emplace_back(key, Value::map({{"Rid", rid},
                                               {"Name", "friend" + key},
                                               {"Camp", i % 3},
                                               {"Exp", i * 113 % 90000},
                                               {"Rank", i % 20},
                                               {"Combat", i * 37 % 5000},
                                               {"LoginTime", 1'700'000'000 - i}}));
        if (i % 3 == 0) gifts.emplace_back(key, 1);
    }
    return {Value::map(std::move(profiles)), Value::map(std::move(gifts))};
}

// Unlike the scrolling trials, this times the whole way once: taking in the reply, building the
// list, one step of the loop and painting. Only the reply itself is made beforehand.
Trial showingFriends(BFacade& facade, int count) {
    return [&facade, count, reply = friendReply(count)] {
        const auto stage = make<Stage>();
        const auto role = facade.proxy<model::User>().playerRoleObj();
        const double time = processorTime([&] {
            auto& friends = facade.proxy<model::Friend>();
            friends.initFriendList(reply.first, reply.second);
            stage->addChild(make<ui::FriendList>(role, Size{760, 440}))->show(friends.getFriendList());
            Loop::current().step();
            DrawList drawList;
            Painter painter(drawList, {}, stage->localBounds());
            stage->paint(painter);
        });
        stage->dispose();
        // Rounds of 10,000 and 1,000 alternate on the same proxy, so a wrong count also shows when
        // friends of the previous round were left behind.
        if (std::ssize(facade.proxy<model::Friend>().getFriendList()) != count) {
            throw std::runtime_error("the friend list was not taken in");
        }
        return time;
    };
}

}  // namespace

Pair friendScale() {
    // Declared before the theme and so destroyed after it; the theme needs the game's loop to
    // load.
    SampleGame game;
    const auto theme = loadLook(game.loop);
    return sideBySide(kFriendRounds, showingFriends(game.facade, 10'000), showingFriends(game.facade, 1000));
}

Pair listScale() {
    // The plain entries need neither game data nor artwork, so a bare loop is enough.
    Loop loop;
    return sideBySide(kRounds, scrollingEntries(10'000), scrollingEntries(100));
}

Pair cardListScale() {
    SampleGame game;
    const auto theme = loadLook(game.loop);
    return sideBySide(kRounds, scrollingCards(game.facade, 2000), scrollingCards(game.facade, 50));
}

}  // namespace bench
