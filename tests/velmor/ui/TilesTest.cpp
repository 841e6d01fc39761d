// Tiles, card faces and the popups that they open. With VELMOR_SHOTS naming a folder, pictures are written there.

#include <algorithm>
#include <filesystem>

#include "component/GImageLoader.h"
#include "component/layout/HBox.h"
#include "core/Manager.h"
#include "core/resource/FileDirectory.h"
#include "core/resource/GetResourcePath.h"
#include "core/resource/ILibrary.h"
#include "core/text/Langage.h"
#include "platform/controls/PopUpManager.h"
#include "support/KitTest.h"
#include "support/OverlayTest.h"
#include "velmor/GameConfig.h"
#include "velmor/GameLayer.h"
#include "velmor/command/VelmorCommand.h"
#include "velmor/command/net/ReplyTable.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/events/EnterType.h"
#include "velmor/events/MallEvent.h"
#include "velmor/events/UserEvent.h"
#include "velmor/mediator/ScreenRegistry.h"
#include "velmor/module/buffSkill/BuffObj.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/equipList/EquipList.h"
#include "velmor/module/friend/Friend.h"
#include "velmor/module/gift/Gift.h"
#include "velmor/module/item/Item.h"
#include "velmor/module/user/User.h"
#include "velmor/ui/detailInfo/FriendDetailInfo.h"
#include "velmor/ui/equipUpgrade/EquipUpgradeAvatar.h"
#include "velmor/ui/widget/CardAvatar.h"
#include "velmor/ui/widget/CardListAllItem.h"
#include "velmor/ui/widget/CardQStar.h"
#include "velmor/ui/widget/CardQualityStar.h"
#include "velmor/ui/widget/EquipAvatarInfo.h"
#include "velmor/ui/widget/EquipThumb.h"
#include "velmor/ui/widget/GiftInfoItem.h"
#include "velmor/ui/widget/GiftThumb.h"
#include "velmor/ui/widget/ItemThumb.h"
#include "velmor/ui/widget/LabelHbox.h"
#include "velmor/ui/widget/RoleRoundThumb.h"
#include "velmor/ui/widget/RoleThumb.h"
#include "velmor/ui/widget/Thumb.h"
#include "velmor/ui/widget/ThumbGroupItem.h"
#include "velmor/ui/widget/ThumbGroupItem2.h"

namespace velmor::ui {
namespace {

using Detail = route::Detail::Type;

constexpr int kLeader = 10407;
constexpr int kRune = 10026;
constexpr int kWeapon = 406;
constexpr int kRockPack = 1004;

/// The shown labels' texts, run together.
std::string textOf(const DisplayObject& object) {
    // A hidden container silences everything below it, even children that are visible themselves.
    if (!object.isVisible()) return {};
    if (const auto* label = dynamic_cast<const Label*>(&object)) return label->text();
    std::string text;
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) text += textOf(*child);
    }
    return text;
}

// Puts tiles and popups into a nearly complete game: real art, real tables, a signed-in player and
// a game layer whose popup layer receives what the routes open. Tests of single tiles add them to
// the stage and read back textures and texts; tests of popups go through a route or a mediator and
// read the popup layer.
class TilesTest : public KitTest {
protected:
    TilesTest() {
        loadArt();
        loadTables();
        // The user is created before the profile arrives, and both come after the tables, since
        // the profile refers to cards by their definition ids.
        facade.proxy<model::User>().createUser();
        facade.send(INIT_ROLE_INFO, Value::map({{"initRole", profile(7)}}));
        // The layer itself already exists, because the member initialisers further down run before
        // this constructor body.
        hub<ScreenRegistry>().setRoot(*root);
        PopUpManager::setRoot(root->popupLayer());
    }

    void loadArt() {
        FileDirectory::init();
        const std::filesystem::path shipped = GetResourcePath::shipped("assets");
        std::filesystem::create_directories(shipped.parent_path());
        // Links the sample art to the place where the game looks for its shipped files. The call
        // throws when the link already exists, so that place must be free when a test starts.
        std::filesystem::create_directory_symlink(sampleAssetsFolder(), shipped);
        for (const std::string atlas : {"goods/goods", "card/head/head", "equipment/equipment"}) {
            const std::string path = sampleAssetsFolder() + "/image/" + atlas;
            Manager::uiLibrary().enqueue(std::vector{path + ".atf", path + ".xml"});
        }
        Manager::uiLibrary().enqueue(sampleAssetsFolder() + "/sound/interface/hallMusic.mp3");
        bool loaded = false;
        // The callback is told the progress, and the wait ends at exactly 1. Loading moves on with
        // the loop's steps, so the loop has to be run while waiting.
        Manager::uiLibrary().loadQueue(owner.owned([&loaded](double done) { loaded = done == 1; }));
        while (!loaded) loop.step();
    }

    // The same shape serves the player, with id 7, and the friends and strangers with id 101, so
    // their captain is kLeader as well.
    static Value profile(int rid) {
        return Value::map({{"Rid", rid},
                           {"Exp", 5000},
                           {"Camp", 1},
                           {"Rank", 1},
                           {"PayNum", 0},
                           {"Combat", 4321},
                           {"Captain", kLeader},
                           {"RegCaptain", 10404}});
    }
    Ref<model::CardObj> card(int definitionId) {
        return cards.createCardObj("1", definitionId, Value::list({definitionId, 9000}));
    }
    /// A captain in the team, with both learnt skills and a locked weapon.
    Ref<model::CardObj> captain() {
        // The key "9" ties the piece to the card: the card's list ends in the weapon slot, and "9"
        // there looks the piece up in this dictionary, while "0" marks a slot as empty.
        const auto pieces = equipment.createEquipDict(Value::map({{"9", Value::list({kWeapon, 900, 1, 1, 0})}}));
        return cards.createCardObj("2", kLeader,
                                   Value::list({kLeader, 9000, 1, 1, 1, 1, 101, "0", "0", "0", "0", "0", "9"}), pieces);
    }

    bool showsTexture(const DisplayObject& object, const std::string& name) {
        // One frame is run first, so that a change made just before the call has reached the
        // display.
        loop.step();
        return std::ranges::count(shownTextures(object), name) > 0;
    }
    std::string shownText(const DisplayObject& object) {
        loop.step();
        return textOf(object);
    }
    std::string openDetail(const route::Detail& detail) {
        // Clears earlier popups, so that the text returned belongs to this one and an empty layer
        // afterwards means that nothing opened.
        root->popupLayer()->removeChildren();
        enter(EnterType::DETAILINFO, detail);
        loop.advance(400);
        return textOf(*root->popupLayer());
    }
    void shoot(const std::string& name) {
        // Lets opening movements and loading pictures settle before the picture is taken. The base
        // method is named in full below because this one hides it and would otherwise call itself.
        loop.advance(400);
        KitTest::shoot(name);
    }

    model::Card& cards = facade.proxy<model::Card>();
    model::Item& items = facade.proxy<model::Item>();
    model::EquipList& equipment = facade.proxy<model::EquipList>();
    // Members are initialised in this order, so the ground is added first and lies beneath the
    // game layer and the tiles added later.
    Ref<Quad> ground = stage->addChild(make<Quad>(1136, 640, 0x1D2140));
    Ref<GameLayer> root = stage->addChild(make<GameLayer>());
};

TEST_F(TilesTest, EveryTileAndFaceHasItsArt) {
    const auto page = stage->addChild(make<VBox>(22, HAlign::Center, 1136));
    page->setY(30);
    const auto faces = page->addChild(make<HBox>(30));
    const auto tiles = page->addChild(make<HBox>(14, VAlign::Middle));
    for (const int id : {30001, 21103, 22105, 23110, kLeader, 25400, 25600}) {
        const auto column = faces->addChild(make<VBox>(8, HAlign::Center));
        // Seven definitions are drawn three ways each: face, star row and tile. Building them must
        // not fail, although the checks at the end look at the textures of the leader's picture
        // and one star picture.
        column->addChild(make<CardAvatar>(cards.getCardConfigObj(id)));
        column->addChild(make<CardQualityStar>(cards.getCardConfigObj(id)));
        tiles->addChild(make<CardThumb>(card(id), CardThumbOptions{.isShowLevel = true}));
    }
    const auto player = facade.proxy<model::User>().playerRoleObj();
    tiles->addChild(make<CardThumb>(captain(), CardThumbOptions{.isShowCaptain = true}));
    tiles->addChild(make<RoleThumb>(player, true));
    tiles->addChild(make<RoleRoundThumb>(player, 0, 0, 100, 100));

    const auto goods = page->addChild(make<HBox>(14));
    const auto piece = captain()->WeaponObj.get();
    goods->addChild(BaseThumb::createCountThumb({.card = cards.getCardConfigObj(40002), .num = 5}));
    goods->addChild(BaseThumb::createCountThumb({.item = items.getItemConfigObj(10001), .num = 25000}));
    goods->addChild(BaseThumb::createCountThumb({.equip = piece->ConfigObj, .num = 2}));
    // A filled stack and an empty one stand side by side, since the empty one shows no number.
    for (const double count : {12, 0}) goods->addChild(make<ItemThumb>(items.createItemObj(kRune, count), true));
    goods->addChild(make<EquipThumb>(piece, true, true));
    goods->addChild(make<GiftThumb>(facade.proxy<model::Gift>().getGiftObj(kRockPack)));
    goods->addChild(make<Thumb>())->initData("border_31", "goods_honour", getLabel("x3", "g_font1080_l"));
    // A tile without a card has to be built and drawn too.
    goods->addChild(make<CardThumb>());

    const auto rows = page->addChild(getList<model::CardObj>(1040, 90, TiledRowsLayout{.horizontalGap = 10}));
    rows->setRowType<CardListAllItem>(250, 90);
    rows->setDataProvider({captain(), card(21103), card(23110), card(25600)});
    shoot("tiles");
    EXPECT_TRUE(showsTexture(*faces, cards.getCardConfigObj(kLeader)->ResourceId));
    EXPECT_TRUE(showsTexture(*faces, "s2_str"));
}

TEST_F(TilesTest, AStackTileFollowsItsCount) {
    const auto stack = items.createItemObj(kRune, 1);
    const auto tile = stage->addChild(make<ItemThumb>(stack, true));
    // From 10000 on the number is given in units of ten thousand, cut and not rounded: 19999 still
    // reads 1W and 20000 is the first to read 2W. An empty stack has no text at all.
    for (const auto& [count, text] : {std::pair{9999, "9999"}, {10000, "1W"}, {19999, "1W"}, {20000, "2W"}, {0, ""}}) {
        stack->Num = count;
        EXPECT_EQ(shownText(*tile), text);
    }
    // The loop ended on 0, so this looks at the picture of an empty stack.
    EXPECT_TRUE(showsTexture(*tile, stack->ConfigObj->IconPack + "_1"));
}

TEST_F(TilesTest, OnlyATouchThatNeverMovesIsATap) {
    const auto tile = stage->addChild(make<CardThumb>(card(kLeader)));
    const int& taps = count(*stage, VIEW_CARD_DETAIL);
    // A single point of movement is enough to spoil the tap.
    drag({30, 30}, {31, 30});
    EXPECT_EQ(taps, 0);
    tap(*tile);
    EXPECT_EQ(taps, 1);
    // With viewing switched off the tile takes the tap without announcing it, so the count stays
    // at 1.
    tap(*stage->addChild(make<CardThumb>(card(kLeader), CardThumbOptions{.isView = false})));
    EXPECT_EQ(taps, 1);
}

TEST_F(TilesTest, DraggingSelectsOrDropsAndLeavesNoCopyBehind) {
    const auto tile = stage->addChild(make<CardThumb>(card(kLeader)));
    tile->setDrag(true);
    // Taken as the mark to return to: a copy dragged about on the stage would raise this number
    // until it is removed.
    const int children = stage->numChildren();
    const int& taps = count(*stage, VIEW_CARD_DETAIL);
    const int& selections = count(*stage, BaseThumb::SELECTED);
    std::vector<Point> drops;
    owner.listen(*stage, BaseThumb::DRAG_FINISH, [&](const ThumbDrop& drop) {
        drops.push_back({drop.globalX, drop.globalY});
    });

    // Once dragging is on, a tap selects the tile and no longer opens its details, while a real
    // drag reports the point of release, here (230, 130).
    tap(*tile);
    drag({30, 30}, {230, 130});
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(drops, (std::vector<Point>{{230, 130}}));
    EXPECT_EQ(stage->numChildren(), children);

    // The tile leaves in the middle of a touch that is never ended. One child fewer than before
    // means that the tile is gone and no copy of it was left on the stage.
    stage->touchBegan({30, 30});
    tile->removeFromParent();
    EXPECT_EQ(stage->numChildren(), children - 1);
}

TEST_F(TilesTest, TheEquipmentPanelFollowsOnlyItsPresentCard) {
    const auto first = captain();
    const std::string weapon = first->WeaponObj->ConfigObj->ResourceId;
    const auto panel = stage->addChild(make<EquipAvatarInfo>(first, true));
    // The third place of the panel's list is the weapon's.
    EXPECT_TRUE(showsTexture(*panel->itemList()[2], weapon));
    EXPECT_TRUE(showsTexture(*panel, "icon_lock"));
    const std::string armed = shownText(*panel);

    // "0" empties the slot. The panel is not told; it has to notice the change on the card by
    // itself.
    first->setEquip(model::EquipSlot::Weapon, "0");
    EXPECT_FALSE(showsTexture(*panel, weapon));
    EXPECT_NE(shownText(*panel), armed);

    panel->setCardObj(card(21103));
    // The first card gets its weapon back after the panel has moved on to a card without one. A
    // panel still listening to the first card would show the weapon again.
    first->setEquip(model::EquipSlot::Weapon, "9");
    EXPECT_FALSE(showsTexture(*panel, weapon));
}

TEST_F(TilesTest, EveryKindOfDetailOpensAndAMissingRecordOpensNothing) {
    const auto owned = captain();
    const auto piece = owned->WeaponObj.get();
    // Marks the gift and the item as purchasable, so that their popups are opened in that form.
    facade.proxy<model::Gift>().getGiftObj(kRockPack)->isBuy = true;
    items.getItemConfigObj(kRune)->IsBuy = true;
    // The third part is a piece of text the popup must contain. Equipment and cards come twice, as
    // an owned object and as a bare definition; the definition has no level of its own and is
    // shown at level 1.
    const std::tuple<const char*, route::Detail, std::string> cases[] = {
        {"piece", {.type = Detail::equip, .equipObj = piece}, "Level: " + std::to_string(piece->Level.get())},
        {"equipment", {.type = Detail::equip, .configEquipObj = piece->ConfigObj}, "Level: 1"},
        {"item", {.type = Detail::item, .id = kRune}, "Type: Rune"},
        {"card", {.type = Detail::card, .cardObj = owned}, tr(owned->CurrCaptainSkillObj->Desc)},
        {"definition", {.type = Detail::card, .configCardObj = cards.getCardConfigObj(25600)}, "Level: 1/"},
        {"help",
         {.type = Detail::help, .text = "Stamina comes back by itself while you are away from the game."},
         "Stamina"},
        {"buff", {.type = Detail::buff, .id = 1}, "Flames"},
        {"gift", {.type = Detail::gift, .id = kRockPack}, "Purple Rock"},
    };
    for (const auto& [name, detail, expected] : cases) {
        EXPECT_NE(openDetail(detail).find(expected), std::string::npos) << name;
        shoot(std::string("detail_") + name);
    }
    for (const auto type : {Detail::none, Detail::equip, Detail::item, Detail::card, Detail::buff, Detail::gift}) {
        // No record has the id 999999, and the equipment and card kinds are given no object
        // either, so these requests have nothing to show.
        openDetail({.type = type, .id = 999999});
        EXPECT_EQ(root->popupLayer()->numChildren(), 0);
    }
}

TEST_F(TilesTest, ABareCardShowsItsDefinitionsHealth) {
    // Created without a list of values, so the health shown has to come from the definition.
    const auto bare = cards.createCardObj("0", kLeader);
    const std::string text = openDetail({.type = Detail::card, .cardObj = bare});
    EXPECT_NE(text.find("HP: " + std::to_string(bare->ConfigObj->MaxHP)), std::string::npos) << text;
}

TEST_F(TilesTest, EveryCaptionLineOfACardsPanelLeavesTheUsualGapBeforeItsValue) {
    for (const auto& detail : {route::Detail{.type = Detail::card, .cardObj = captain()},
                               route::Detail{.type = Detail::card, .configCardObj = cards.getCardConfigObj(25600)}}) {
        openDetail(detail);
        int lines = 0;
        // Returning false tells the search to go on, which turns it into a walk over the caption
        // lines shown.
        findShown<LabelHbox>(*root->popupLayer(), [&lines](const LabelHbox& line) {
            const DisplayObject& caption = *line.childAt(0);
            EXPECT_EQ(line.valueLabel().x() - (caption.x() + caption.width()), 5) << textOf(line);
            ++lines;
            return false;
        });
        // Guards the check above, which would pass without a word if the walk met no line.
        EXPECT_GE(lines, 8) << "four figures, two skills and two origin lines at least";
    }
}

TEST_F(TilesTest, TheStarBadgeSitsOnTheFacesBottomEdgeWithItsDigitCentred) {
    const auto face = stage->addChild(make<CardAvatar>(cards.getCardConfigObj(kLeader)));
    // Forces the layout at once, so that the face's children exist and are placed before they are
    // searched and measured.
    face->validate();
    Ref<CardQStar> badge;
    for (const auto& child : face->children()) {
        // The badge is found by its type, not by a name.
        if (auto star = std::dynamic_pointer_cast<CardQStar>(child)) badge = star;
    }
    ASSERT_TRUE(badge);
    badge->validate();
    const Rect onFace = badge->boundsIn(face.get());
    EXPECT_EQ(onFace.bottom(), CardAvatar::kHeight);
    EXPECT_EQ(onFace.center().x, CardAvatar::kWidth / 2);
    // Child 0 is the badge's picture and child 1 the digit drawn over it; both are measured in the
    // badge's own space, so its place on the face does not matter.
    EXPECT_EQ(badge->childAt(1)->boundsIn(badge.get()).center(), badge->childAt(0)->boundsIn(badge.get()).center());
}

TEST_F(TilesTest, AGiantsPictureIsShrunkToTheArtOfACardCentredOnTheFace) {
    constexpr int kGiant = 31008;  // its picture is 520 by 560
    const auto face = stage->addChild(make<CardAvatar>(cards.getCardConfigObj(kGiant)));
    const auto& portrait = dynamic_cast<const GImageLoader&>(*face->childByName("portrait"));
    // Waits for at most 60 frames, so a picture that does not arrive fails the assertion below
    // instead of hanging the test.
    for (int frame = 0; frame < 60 && !portrait.texture(); ++frame) loop.step();
    ASSERT_TRUE(portrait.texture());
    // The picture's size is known only after loading, so the face is laid out once more before it
    // is measured.
    face->validate();
    // Half of the difference in size is left over on either side, which centres the art; where the
    // art is larger than the face, the offset is negative.
    EXPECT_EQ(portrait.boundsIn(face.get()),
              (Rect{(CardAvatar::kWidth - GameConfig::B_CARD_W) / 2, (CardAvatar::kHeight - GameConfig::B_CARD_H) / 2,
                    GameConfig::B_CARD_W, GameConfig::B_CARD_H}));
}

TEST_F(TilesTest, AFaceMayLeaveWhileItsPictureLoads) {
    const auto face = stage->addChild(make<CardAvatar>(cards.getCardConfigObj(kLeader)));
    face->validate();
    // Makes sure that the picture is still on its way; if it had arrived already, the removal
    // below would prove nothing.
    EXPECT_EQ(std::ranges::count(shownTextures(*face), face->configCardObj()->ResourceId), 0);
    face->removeFromParent();
    // Gives the load time to finish. The face is kept alive by the local reference, so a late
    // picture could still reach it, and must not.
    loop.advance(200);
    EXPECT_TRUE(shownTextures(*face).empty());
}

TEST_F(TilesTest, APopupMayCloseWhileItsPictureLoads) {
    const auto definition = cards.getCardConfigObj(kLeader);
    enter(EnterType::DETAILINFO, {.type = Detail::card, .configCardObj = definition});
    // Steps just until the picture's holder appears, to catch the popup open but its picture not
    // yet loaded.
    for (int frame = 0; frame < 60 && !find("portrait"); ++frame) loop.step();
    ASSERT_TRUE(find("portrait"));
    EXPECT_EQ(std::ranges::count(shownTextures(*stage), definition->ResourceId), 0);
    // A tap near the corner of the stage falls outside the popup and closes it.
    stage->tap({5, 5});
    loop.advance(400);
    EXPECT_EQ(root->popupLayer()->numChildren(), 0);
}

TEST_F(TilesTest, APiecesTileTellsOfItsPresentPieceOnly) {
    const auto piece = captain()->WeaponObj.get();
    const auto tile = stage->addChild(make<EquipThumb>(piece));
    const int& uses = count(*stage, EquipThumb::USE_EQUIP);
    const int& moves = count(*stage, EquipThumb::CHANGE_POSITION);
    piece->IsUse = 0;
    piece->Position = 7;
    // The tile lets go of the piece here, so the next write to IsUse must go unheard: one use and
    // one move remain, both from the lines above.
    tile->setEquipObj(nullptr);
    piece->IsUse = 1;
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(moves, 1);
}

TEST_F(TilesTest, AnUpgradesLevelLineEndsInABlankOrTheGainAndTheFinishShowsTheLevelAlone) {
    bool isLoaded = false;
    // This sound is not among those the fixture loads, so it has to be ready before the upgrade is
    // played to its finish.
    Manager::uiLibrary().enqueue(sampleAssetsFolder() + "/sound/sound_9997_sj.mp3");
    Manager::uiLibrary().loadQueue(owner.owned([&isLoaded](double done) { isLoaded = done == 1; }));
    while (!isLoaded) loop.step();
    const auto piece = captain()->WeaponObj.get();
    const std::string level =
        tr(3018) + std::to_string(piece->Level) + "/" + std::to_string(piece->ConfigObj->MaxLevel);
    const auto avatar = stage->addChild(make<EquipUpgradeAvatar>(piece));
    // The line is looked up by its caption at each call, so the check still holds if the avatar
    // replaces the label between previews.
    const auto levelLine = [&] {
        return findShown<Label>(*avatar, [](const Label& label) { return label.text().starts_with(tr(3018)); })->text();
    };

    avatar->preview({});
    // Without a gain the line still ends in a blank, which the finished line below must not have.
    EXPECT_EQ(levelLine(), level + " ");
    avatar->preview({.levelGain = 999});
    // The gain is cut to the levels left: a piece at level 3 of 20 would show (+17), however far
    // above that the request is.
    EXPECT_EQ(levelLine(), level + " (+" + std::to_string(piece->ConfigObj->MaxLevel - piece->Level) + ")");
    avatar->playFinish();
    EXPECT_EQ(levelLine(), level);
}

TEST_F(TilesTest, AnAwardRowShowsCardsAndItemsButNoEquipment) {
    const auto list = stage->addChild(getList<model::CountItem>(300, 76, TiledRowsLayout{}));
    list->setRowType<ThumbGroupItem2>(76, 76);
    list->setDataProvider(ThumbGroupItem::rowsOf({{.card = cards.getCardConfigObj(kLeader), .num = 1},
                                                  {.equip = captain()->WeaponObj->ConfigObj, .num = 2},
                                                  {.item = items.getItemConfigObj(kRune), .num = 3}}));
    // The texts run together: 1 from the card and 3 from the item. The 2 of the equipment in
    // between must be missing.
    EXPECT_EQ(shownText(*list), "13");
}

TEST_F(TilesTest, ALongDescriptionStaysInsideItsGiftRow) {
    const auto list = stage->addChild(getList<model::CountItem>(290, 240, TiledRowsLayout{.verticalGap = 5}));
    list->setRowType<GiftInfoItem>(290, 76);
    list->setDataProvider(GiftInfoItem::rowsOf({{.card = cards.getCardConfigObj(kLeader), .num = 1},
                                                {.item = items.getItemConfigObj(10001), .num = 25000},
                                                {.item = items.getItemConfigObj(kRune), .num = 3}}));
    shoot("gift_rows");
    // The list stands at the top of the stage and its rows are 76 high, so the first one ends at
    // 76; the check allows half a point more.
    EXPECT_LE(find("description")->boundsIn(nullptr).bottom(), 76.5);
}

TEST_F(TilesTest, AGiftIsBoughtAfterItsPopupHasGone) {
    const auto gift = facade.proxy<model::Gift>().getGiftObj(kRockPack);
    gift->isBuy = true;
    // Keeps the question after the popup that asked it has gone, so its answer can be given later.
    AlertRequest question;
    Ref<model::GiftObj> bought;
    owner.listen(*stage, EventType<AlertRequest>{AlertEvent::WHETHER.name},
                 [&](const AlertRequest& asked) { question = asked; });
    owner.listen(*stage, VIEW_BUY_ITEM, [&](const Purchase& purchase) { bought = purchase.giftObj; });
    openDetail({.type = Detail::gift, .id = kRockPack});
    tap("buy_btn");
    stage->tap({5, 5});
    loop.step();
    EXPECT_FALSE(find("buy_btn"));
    // Answered after the popup has closed, so the callback must carry the gift itself and not
    // reach back into the popup.
    question.onYes();
    EXPECT_EQ(bought, gift);
}

TEST_F(TilesTest, AFriendsStaminaCanBeAcceptedOnlyWhileItWaits) {
    const auto other = facade.proxy<model::Friend>().createFiend(101, profile(101));
    createMediator(MediatorEvent::FriendDetailInfoMediator,
                   {other, {card(21103), captain(), card(23110), card(22105)}});
    loop.advance(400);
    shoot("friend");
    // The captain is second in the list of cards, yet his is the name shown, so the popup picks
    // him out instead of taking the first card.
    EXPECT_EQ(textOf(*find("cardName")), tr(captain()->ConfigObj->Name));
    const auto& accept = dynamic_cast<GButton&>(*find("accept_btn"));
    EXPECT_FALSE(accept.isEnabled());
    // No frame is run before the next check: the button has to follow the friend's record at once.
    other->GiveStamina = 5;
    EXPECT_TRUE(accept.isEnabled());

    const int& fights = count(*stage, FriendDetailInfo::PK_FRIEND);
    tap("pk_btn");
    loop.advance(400);
    EXPECT_EQ(fights, 1);
    // Asking for the fight also closes the popup, without a tap outside it.
    EXPECT_FALSE(find("FriendDetailInfoMediator"));
}

TEST_F(TilesTest, ADeletedFriendsPopupClosesOnlyOnAReply) {
    // Takes the place of the command that sends requests, so no answer comes by itself and the
    // test can call the callback by hand.
    struct NeverSent : VelmorCommand {
        void execute() {}
    };
    standIn<NeverSent>(WEB_REQUEST);
    const auto& requests = record(WEB_REQUEST);
    // Confirms the question as soon as it is asked, so that one tap leads straight to the request.
    owner.listen(*stage, EventType<AlertRequest>{AlertEvent::WHETHER.name},
                 [](const AlertRequest& asked) { asked.onYes(); });
    createMediator(MediatorEvent::FriendDetailInfoMediator,
                   {facade.proxy<model::Friend>().createFiend(101, profile(101))});
    loop.advance(400);
    tap("del_btn");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].protocol, Protocol_AMF::delFriend);
    EXPECT_EQ(requests[0].data.at(0).asInt(), 101);

    const Reply reply;
    // A null answer stands for a request that got no reply. It has to come first, because the real
    // reply closes the popup for good. The cast gives both entries one type, without which the
    // list does not compile.
    for (const Reply* answer : {static_cast<const Reply*>(nullptr), &reply}) {
        requests[0].callback(answer);
        loop.advance(400);
        EXPECT_EQ(find("FriendDetailInfoMediator") == nullptr, answer != nullptr);
    }
}

TEST_F(TilesTest, AnotherPlayersUnknownCardsAndPiecesAreLeftOut) {
    // The card wears piece "8" on its head and piece "9" as its weapon. Piece "8" has an unknown
    // definition, so the head must stay empty while the weapon is kept.
    const Value wearer = Value::list({kLeader, 0, 1, 0, 0, 1, 0, "8", "0", "0", "0", "0", "9"});
    const Value pieces =
        Value::map({{"8", Value::list({999999, 0, 1, 0, 0})}, {"9", Value::list({kWeapon, 0, 1, 0, 0})}});
    const Value data = Value::map({{"friendInfo", profile(101)},
                                   {"equipmentList", pieces},
                                   {"cardList", Value::map({{"1", Value::list({999999})}, {"2", wearer}})}});
    const Reply reply = hub<ReplyTable>().handle(Protocol_AMF::getFriendInfo, data);
    const auto* player = reply.result(Topic<RoleDetailInfoArgs>{Protocol_AMF::getFriendInfo});
    ASSERT_TRUE(player);
    // Of the two cards sent, "1" has an unknown definition and is dropped whole; an unknown piece
    // costs the other card just that slot.
    ASSERT_EQ(player->cards.size(), 1u);
    EXPECT_FALSE(player->cards[0]->HeadObj.get());
    EXPECT_TRUE(player->cards[0]->WeaponObj.get());
}

}  // namespace
}  // namespace velmor::ui
