/*
 * Shows the player's equipment next to a row of smiths who make new pieces. initData stores the
 * arguments and installs the menu for pieces; initialize then builds the title, the speech bubble,
 * the bag and the smiths from them, so it has to run second. A tap on a smith ends in onSmithTap,
 * which bubbles MAKE_EQUIP for one who is present or asks before it bubbles CALL_NPC. Fresh pieces
 * come in through updateEquipList, while the count of makes left is watched.
 */
#include "velmor/ui/smithy/Smithy.h"

#include <algorithm>

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "core/text/Langage.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/EquipmentrateObj.h"
#include "velmor/module/user/DayObj.h"
#include "velmor/ui/base/WindowParts.h"
#include "velmor/ui/detailInfo/DetailText.h"
#include "velmor/ui/widget/BitmapLabel.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/LabelBG.h"
#include "velmor/ui/widget/RoleBaseInfo.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

using Smith = model::EquipmentrateObj;

constexpr int kTextMakesLeft = 3266;
constexpr int kTextCallSmith = 3268;
constexpr int kTextAdvice = 3269;
constexpr int kTextGreeting = 3463;
constexpr int kTextHelp = 3650;
constexpr int kTextGold = 7480;

constexpr double kSpeechMilliseconds = 5000;
constexpr Size kBagBoxSize{520, 470};
constexpr Size kSmithRowSize{865, 150};
constexpr double kBagBoxTop = 18;
constexpr double kCloseTop = -16;  // over the box's corner
/// The middles of the two halves, from the middle of the screen. The bag leaves room for a piece's menu on a phone.
constexpr double kLeftColumn = -280;
constexpr double kRightColumn = 194;

/// The design units that the fit cuts off at the top edge, as on a phone longer than the stage.
double cutAtTop() {
    // Screen units per design unit. A negative VIEWPORT.y means that the top is cut: at a scale of
    // 2, a y of -40 gives 20 design units, while a y of zero or more gives 0.
    const double scale = Config::VIEWPORT.width / Config::SWF_W;
    return std::max(0.0, -Config::VIEWPORT.y / scale);
}

// Despite the field's name, a value other than zero means that the smith is there.
bool isPresent(const Smith& smith) {
    return smith.IsLock != 0;
}
// Holds for an absent smith with a price. An absent one without a price is neither present nor to
// be called.
bool mustBeCalled(const Smith& smith) {
    return smith.Money > 0 && !isPresent(smith);
}

// One smith of the row: picture, name plate and price in gold. drawItem builds its children anew
// each time.
class SmithyItem : public GListItem<Smith> {
public:
    SmithyItem() : GListItem(147, 170) {}

private:
    static constexpr double kPlateTop = 92;
    static constexpr double kPriceTop = 125;

    void drawItem(const Ref<Smith>& smith) override {
        // The row's place in the list, and not the smith's id, picks the pictures.
        const std::string number = std::to_string(index());
        // Without this, a second draw would pile new parts on the old ones.
        removeChildAll();
        addPicture("smithy_treasure_" + number, *smith);
        if (mustBeCalled(*smith)) addDecoration(getImage("smithy_str_call"), 30);

        const auto plate = make<AnchorBox>();
        plate->addChild(getImage("border_32"), kCentered);
        plate->addChild(getImage("smithy_str_" + number), kCentered);
        addDecoration(plate, kPlateTop);
        addDecoration(getLabel(captioned(kTextGold, smith->Gold), "g_font1036_c"), kPriceTop);
        // An absent smith who cannot be called takes no touch, so onSmithTap meets just those who
        // are present or can be called.
        setTouchable(isPresent(*smith) || mustBeCalled(*smith));
    }

    void addPicture(const std::string& skin, const Smith& smith) {
        const std::string up = skin + "_1", down = skin + "_2", disabled = skin + "_3";
        // The picture has no handler of its own; a tap counts through the list's selection.
        const auto picture = addChild(getIconButton("smith_" + std::to_string(smith.BaseId), {up, down, down, disabled},
                                                    {}, {.horizontalCenter = 0, .top = 0}));
        // Greys out an absent smith by the button's state alone; whether the row takes a tap is
        // decided in drawItem.
        picture->setDisabled(!isPresent(smith));
    }

    void addDecoration(const Ref<DisplayObject>& part, double top) {
        // The parts lie over the picture and must not catch the touches meant for it.
        addChild(part, {.horizontalCenter = 0, .top = top})->setTouchable(false);
    }
};

}  // namespace

void Smithy::initData(const SmithyArgs& args) {
    args_ = args;
    setData(Manager::uiLibrary().getTextureAtlasItem(kBackgroundAtlas, "background"));
    // The menu asks menuFor for its entries, so they fit the piece in question.
    PieceMenu::install(*this, [this](const auto& piece) { return menuFor(piece); });
}

void Smithy::initialize() {
    VelmorScreen::initialize();
    addTitle();
    addSpeech();
    addBag();
    addSmiths();
    addChild(getHelpButton(kTextHelp), {.right = Config::PADDING_L + 8, .bottom = 8});
}

void Smithy::addTitle() {
    const auto column = addChild(make<VBox>(0, HAlign::Center), {.horizontalCenter = kLeftColumn, .top = 8});
    column->addChild(getTitle("title_str_smithy"));
    const auto bar = column->addChild(make<LabelBG>(getImage("bar_11"), "g_font1007_c"));
    const auto showMakesLeft = [bar](int count) { bar->setStr(captioned(kTextMakesLeft, count)); };
    // Shows the present count at once; the watch below takes care of changes.
    showMakesLeft(args_.role->dayObj->equipmentCount);
    watch(args_.role->dayObj->equipmentCount, showMakesLeft);
}

void Smithy::addSpeech() {
    addChild(getImage("smithy_keeper"), {.horizontalCenter = kLeftColumn - 60, .top = 190});
    const auto bubble = addChild(make<AnchorBox>(), {.horizontalCenter = kLeftColumn + 100, .top = 135});
    bubble->addChild(getImage("smithy_popo"));
    const auto words = bubble->addChild(make<BitmapLabel>(tr(kTextGreeting), "g_font1017_l", 145, 2),
                                        {.horizontalCenter = 0, .verticalCenter = -10});
    // The greeting is there from the start, so the first tick, 1 and odd, brings the advice after
    // 5 s, and the second brings the greeting back after 10 s. The counter lives inside the
    // handler, which is why that is mutable.
    every(kSpeechMilliseconds,
          [words, ticks = 0]() mutable { words->setLabel(tr(++ticks % 2 == 1 ? kTextAdvice : kTextGreeting)); });
}

// The close button's top counts from the box, which itself starts at 18. With 20 units cut off,
// max(-16, 20 - 18) gives 2, just at the visible edge; with nothing cut, max(-16, -18) leaves it
// at -16.
void Smithy::addBag() {
    const auto box = addChild(make<AnchorBox>(kBagBoxSize.width, kBagBoxSize.height),
                              {.horizontalCenter = kRightColumn, .top = kBagBoxTop});
    box->addChild(getWindowFrame(kBagBoxSize.width, kBagBoxSize.height));
    bag_ = box->addChild(make<EquipList>(args_.role, args_.pieces, 430, 400), {.horizontalCenter = 0, .top = 44});
    // The only way out, so it moves down into sight where the fit cuts the top off.
    box->addChild(getButton({}, "close_btn", owned(&GScreen::remove), ButtonTheme::buttonE),
                  {.right = -12, .top = std::max(kCloseTop, cutAtTop() - kBagBoxTop)});
}

void Smithy::addSmiths() {
    const auto column = addChild(make<VBox>(12), {.horizontalCenter = -14, .bottom = 0});
    column->addChild(make<RoleBaseInfo>(*args_.role, std::vector{RoleBaseInfo::GOLD, RoleBaseInfo::MONEY}));
    smiths_ =
        column->addChild(getList<Smith>(kSmithRowSize.width, kSmithRowSize.height, horizontalLayout({.gap = 33})));
    // The smiths stand in a single row, so the list may move sideways only.
    smiths_->setVerticalScrollEnabled(false);
    smiths_->setScrollBarVisible(false);
    smiths_->setRowType<SmithyItem>();
    smiths_->setDataProvider(args_.smiths);
    smiths_->onSelect(owned(&Smithy::onSmithTap));
}

void Smithy::updateEquipList(const model::EquipObjList& pieces) {
    // Stored even if there is no bag yet, because addBag builds it from args_.pieces. Updates may
    // therefore arrive before initialize.
    args_.pieces = pieces;
    if (bag_) bag_->updateEquipList(pieces);
}

void Smithy::onSmithTap(const Ref<Smith>& smith) {
    // Lets the same smith be tapped again, also after the player has declined the question.
    smiths_->clearSelection();
    // Copied, since the yes handler runs after this method has returned.
    const int id = smith->BaseId;
    // A present smith starts on the piece without a question; one who has to be called costs
    // money, so the player confirms first.
    if (!mustBeCalled(*smith)) return bubble(MAKE_EQUIP, id);
    raiseAlert(*this, {.kind = AlertEvent::WHETHER,
                       .text = tr(kTextCallSmith, smith->Money, tr(smith->Name)),
                       .onYes = owned([this, id] { bubble(CALL_NPC, id); })});
}

PieceMenu::Entries Smithy::menuFor(const Ref<model::EquipObj>& piece) {
    PieceMenu::Entries entries{PieceMenu::details(*this, piece), PieceMenu::sell(*this, *piece)};
    // Pieces of quality 0 get no lock entry; details and sale are offered for every piece.
    if (piece->ConfigObj->Quality > 0) entries.push_back(PieceMenu::lock(*this, *piece));
    return entries;
}

}  // namespace velmor::ui
