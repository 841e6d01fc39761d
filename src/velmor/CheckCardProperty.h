#pragma once

#include <string_view>
#include <vector>

#include "core/Platform.h"

namespace velmor::model {
class CardObj;
class ConfigItemObj;
class EquipObj;
class ItemObj;
class RoleObj;
}  // namespace velmor::model

/// What the player must have or be before a request goes out or a screen opens.
///
/// Every check returns true when the action is blocked, having shown the one alert that says why. A card, piece or
/// stack that is null (the player does not hold it) blocks without an alert, unless said otherwise.
namespace velmor::CheckCardProperty {

using Cards = std::vector<Ref<model::CardObj>>;
using Pieces = std::vector<Ref<model::EquipObj>>;

// Each blocks when the first value is below the second.
bool money(double held, double price);
bool level(int level, int needed);
bool gold(double held, double price);
bool stamina(double held, double cost);
bool honour(double held, double needed);
bool rank(int rank, int needed, int neededNameText);

// Cards. `evolution` and `sell` pass over null entries of their lists.
bool equip(const Ref<model::CardObj>& card);
bool intensify(const Ref<model::CardObj>& card);
bool devourCard(const model::RoleObj& player, const Ref<model::CardObj>& card, const Cards& fodder);
bool evolution(const model::RoleObj& player, const Ref<model::CardObj>& card, const Cards& fodder);
/// `path` is "T" or "S".
bool soul(std::string_view path, const Ref<model::CardObj>& card, const model::RoleObj& player, int neededRankText);
bool getCardBuff(const model::RoleObj& player, const Ref<model::ItemObj>& runes);
bool getCaptainBuff(const model::RoleObj& player);
bool sell(const Cards& cards);

// Equipment. The server judges the null entries of the lists.
bool devourEquipment(const Ref<model::EquipObj>& piece, const Pieces& fodder);
bool sellEquipment(const Pieces& pieces);
bool cleanupEquipment(const Pieces& unworn);

// Items.
bool synthesis(const model::RoleObj& player, const model::ConfigItemObj& item, int count);
bool luckyegg(const Ref<model::ItemObj>& hammers, int draws);
bool useItem(const Ref<model::ItemObj>& stack);

// Daily limits and fees.
bool abattoirPk(const model::RoleObj& player);
bool domainPk(const model::RoleObj& player);
bool resetTower(const model::RoleObj& player, const std::vector<int>& pricesByFloor, int floor);
bool tree(const model::RoleObj& player);
bool getWage(const model::RoleObj& player);
bool getStamina(const model::RoleObj& player);
bool agreeRequest(const model::RoleObj& player, int friendCount);
/// `currency` is "Money" or "Gold"; any other passes.
bool worldBossInspire(const model::RoleObj& player, std::string_view currency);
bool invitationCode(std::string_view code);

}  // namespace velmor::CheckCardProperty
