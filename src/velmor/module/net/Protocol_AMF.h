/*
 * Gives each remote method one compile-time name, so that a misspelt constant fails to compile
 * where a misspelt text would not. AMF_Module uses the text three ways: it sends it to the
 * transport, keys the pending call by it, and compares it with the command of the reply envelope.
 * A text must therefore match the server's exactly, including case. The views point at string
 * literals, which live as long as the program, so they can be kept without copying.
 */
#pragma once

#include <string_view>

/// The gateway's methods. Each text is also the name of the notification that announces the method's reply.
namespace velmor::Protocol_AMF {

// The part before the dot is what keeps many texts apart: user.getInfo, config.getInfo and
// friend.getInfo differ in nothing else. A pending call is found by the whole text, so these three
// can run side by side.
inline constexpr std::string_view flashError = "user.flashError";
inline constexpr std::string_view getServerList = "user.getServerList";
inline constexpr std::string_view userReg = "user.reg";
// This name and roleCreate begin with role, yet their texts belong to the user group and not to
// the role group further down.
inline constexpr std::string_view roleLogin = "user.login";
inline constexpr std::string_view roleCreate = "user.create";
inline constexpr std::string_view loadConfigData = "user.loadConfigData";
inline constexpr std::string_view loadLanguageData = "user.loadLanguageData";
inline constexpr std::string_view recommendCamp = "user.recommendCamp";
inline constexpr std::string_view getUserInfo = "user.getInfo";

inline constexpr std::string_view getVersion = "config.getVersion";
inline constexpr std::string_view getInitInfo = "config.getInfo";
inline constexpr std::string_view notice = "config.notice";

// Five groups have a getList method: card, item, friend, email and message. The constant names the
// group because the method part alone would not tell them apart.
inline constexpr std::string_view getCardList = "card.getList";
inline constexpr std::string_view decomposition = "card.decomposition";
inline constexpr std::string_view sellCard = "card.sell";
inline constexpr std::string_view devourCard = "card.devour";
// Locking and unlocking are separate methods, not one with a flag, so one of each may be pending
// at once. A second lockCard before the first has been answered is reported as NoReply::dropped,
// even for another card.
inline constexpr std::string_view lockCard = "card.lock";
inline constexpr std::string_view unlockCard = "card.unlock";
inline constexpr std::string_view getCardBuff = "card.getCardBuff";
inline constexpr std::string_view getCaptainBuff = "card.getCaptainBuff";
inline constexpr std::string_view studyCaptainBuff = "card.studyCaptainBuff";
inline constexpr std::string_view studyCardBuff = "card.studyCardBuff";
inline constexpr std::string_view transformation = "card.transformation";
inline constexpr std::string_view evolution = "card.evolution";
inline constexpr std::string_view casting = "card.casting";
inline constexpr std::string_view setCaptainCard = "card.setCaptainCard";
// Both equipment calls here go to the card group; the equipment group has its own
// changeEquipmentPosition.
inline constexpr std::string_view addEquipment = "card.addEquipment";
inline constexpr std::string_view delEquipment = "card.delEquipment";

inline constexpr std::string_view getItemList = "item.getList";
inline constexpr std::string_view synthesis = "item.synthesis";
inline constexpr std::string_view sellItem = "item.sell";
inline constexpr std::string_view luckyegg = "item.luckyegg";
inline constexpr std::string_view useItem = "item.useItem";

inline constexpr std::string_view pvp = "pk.pvp";
// The constant and the method differ: a log that shows pk.barrier means pve, pk.playRec means
// viewCombatRec, and pk.contest means pkFriend.
inline constexpr std::string_view pve = "pk.barrier";
inline constexpr std::string_view resurrection = "pk.resurrection";
inline constexpr std::string_view getBoxReward = "pk.getBoxReward";
inline constexpr std::string_view viewCombatRec = "pk.playRec";
inline constexpr std::string_view pkTower = "pk.tower";
inline constexpr std::string_view pkFriend = "pk.contest";
// For arena, abattoir, domain and allwar the fight is a pk method, while the matching information
// comes from the war group. A change to one of these modes usually has to look at both groups.
inline constexpr std::string_view arenaPk = "pk.arenaPk";
inline constexpr std::string_view abattoirPk = "pk.abattoirPk";
inline constexpr std::string_view domainPk = "pk.domainPk";
inline constexpr std::string_view allwarPk = "pk.allwarPk";
inline constexpr std::string_view sweep = "pk.sweep";

inline constexpr std::string_view formationChange = "formation.change";
inline constexpr std::string_view formationPlay = "formation.play";
// Starts with a capital, unlike its neighbours, and reads formation.getData, so neither name leads
// to the other in a search.
inline constexpr std::string_view FormationPosition = "formation.getData";

inline constexpr std::string_view buyGift = "shop.buyGift";
inline constexpr std::string_view buyCoef = "shop.buyCoef";
inline constexpr std::string_view buyCard = "shop.buyCard";

// The constant says task where the text says quest.
inline constexpr std::string_view taskFinish = "quest.finishQuest";

inline constexpr std::string_view getTowerInfo = "tower.getTowerInfo";
inline constexpr std::string_view resetTower = "tower.resetTower";

inline constexpr std::string_view getArenaInfo = "war.getArenaInfo";
// The short name covers the arena only; allwar has its own constant, addAllwarChallengeNum.
inline constexpr std::string_view addChallengeNum = "war.addArenaChallengeNum";
inline constexpr std::string_view getAbattoirInfo = "war.getAbattoirInfo";
inline constexpr std::string_view getDomainInfo = "war.getDomainInfo";
inline constexpr std::string_view getAllwarInfo = "war.getAllwarInfo";
inline constexpr std::string_view getHonour = "war.getHonour";
inline constexpr std::string_view exitAbattoir = "war.exitAbattoir";
inline constexpr std::string_view changeAllwarPlayer = "war.changeAllwarPlayer";
inline constexpr std::string_view addAllwarChallengeNum = "war.addAllwarChallengeNum";

inline constexpr std::string_view getFriendList = "friend.getList";
inline constexpr std::string_view getRequestList = "friend.getRequestList";
inline constexpr std::string_view agreeRequest = "friend.agreeRequest";
inline constexpr std::string_view noAgreeRequest = "friend.noAgreeRequest";
inline constexpr std::string_view giveStamina = "friend.giveStamina";
inline constexpr std::string_view delFriend = "friend.del";
inline constexpr std::string_view getStamina = "friend.getStamina";
inline constexpr std::string_view findFriend = "friend.search";
inline constexpr std::string_view addFriend = "friend.add";
inline constexpr std::string_view getHelpList = "friend.getHelpList";
inline constexpr std::string_view getFriendInfo = "friend.getInfo";
inline constexpr std::string_view sendRequest = "friend.sendRequest";

inline constexpr std::string_view getWage = "role.getWage";
inline constexpr std::string_view upRank = "role.upRank";
// Its text is role.top, so ranking is not a word to look for in the traffic.
inline constexpr std::string_view ranking = "role.top";
inline constexpr std::string_view setGuide = "role.setGuide";
inline constexpr std::string_view tree = "role.tree";
inline constexpr std::string_view getLoginGift = "role.getLoginGift";
inline constexpr std::string_view getDayGift = "role.getDayGift";
inline constexpr std::string_view timingAward = "role.getTimeGift";
inline constexpr std::string_view invitationCode = "role.getCodeGif";

inline constexpr std::string_view getEmailList = "email.getList";
inline constexpr std::string_view delEmailItem = "email.del";
inline constexpr std::string_view getAnnex = "email.getAnnex";
inline constexpr std::string_view viewEmail = "email.view";

inline constexpr std::string_view changeEquipmentPosition = "equipment.change";
// Buying bag space this way is an equipment method and is not found among the shop methods above.
inline constexpr std::string_view buyEquipmentBag = "equipment.buyBag";
inline constexpr std::string_view sellEquipment = "equipment.sell";
inline constexpr std::string_view cleanupEquipment = "equipment.cleanup";
inline constexpr std::string_view lockEquipment = "equipment.lock";
inline constexpr std::string_view unlockEquipment = "equipment.unlock";
inline constexpr std::string_view devourEquipment = "equipment.devour";
// Puts its words in another order than the text, equipment.npcList.
inline constexpr std::string_view getListEquipmentNpc = "equipment.npcList";
inline constexpr std::string_view makeEquipment = "equipment.make";
inline constexpr std::string_view callNpc = "equipment.callNpc";

// Sends pay.add. GetMoney below has a capital G in C++ but a small one in its text, and both
// spellings are case-sensitive.
inline constexpr std::string_view topup = "pay.add";
inline constexpr std::string_view GetMoney = "pay.getMoney";

inline constexpr std::string_view logsList = "message.getList";

// Its text ends in pk, as does that of worldBossPK; only the prefixes intrusion and boss separate
// the two.
inline constexpr std::string_view bossIntrusion = "intrusion.pk";

inline constexpr std::string_view worldBossPK = "boss.pk";
inline constexpr std::string_view worldBossInfo = "boss.info";
inline constexpr std::string_view worldBossInspire = "boss.inspire";
inline constexpr std::string_view worldBosscleanCD = "boss.cleanCD";

// The texts of this constant and the next differ only in their last digit. Swapping them would
// still compile, and each reply would then be announced under the other's name.
inline constexpr std::string_view activityCollect = "activity.exchange2";
inline constexpr std::string_view activityTask = "activity.exchange3";
inline constexpr std::string_view getExchangeInfo = "activity.getExchangeInfo";

}  // namespace velmor::Protocol_AMF
