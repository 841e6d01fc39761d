/*
 * Pairs the text name of a mediator with the type of the data its view takes, so that code asking
 * for a view can be checked at compile time. A `MediatorName` carries that type only as a template
 * argument and holds nothing but the text. It turns into plain text wherever a string view is
 * wanted, and `lifecycleOf` makes an event type from that text, through which others can follow
 * the mediator's coming and going. The argument types are only declared here, so this header needs
 * none of the views' headers.
 */
#pragma once

#include <string_view>

#include "core/Platform.h"
#include "platform/event/Event.h"

namespace velmor {

/// What each view is given by `initData`; each is defined beside its view.
namespace ui {
// A declaration is enough for a type that serves only as a tag. Code that builds or reads the
// arguments must include the view's own header, and the spelling here must match the definition
// there, or the name would stand for a second type that is never completed.
struct ActiviyListArgs;
struct AltarArgs;
struct AreaArgs;
struct ArenaArgs;
struct BackpackArgs;
struct BarrierArgs;
struct BarrierFormationArgs;
struct BattlegroundArgs;
struct BossInvadeArgs;
struct CardInfoArgs;
struct CardIntensifyArgs;
struct CardListArgs;
struct ChatArgs;
struct CombatArgs;
struct CombatResultArgs;
struct DayCheckArgs;
struct DetailInfoArgs;
struct EggArgs;
struct EmailArgs;
struct EquipArgs;
struct EquipUpgradeArgs;
struct EveryDayAcListArgs;
struct FormationArgs;
struct FriendArgs;
struct GoldActivityArgs;
struct GuideArgs;
struct HallArgs;
struct HandBookArgs;
struct LoginListArgs;
struct MallArgs;
struct NxLoginArgs;
struct PancratiumArgs;
struct PlayArgs;
struct RankingArgs;
struct RegisterRoleArgs;
struct RegisterUserArgs;
struct RoleDetailInfoArgs;
struct ServerArgs;
struct ShowCardArgs;
struct SmithyArgs;
struct TaskArgs;
struct TimingAwardArgs;
struct TipsInfoArgs;
struct TopUpArgs;
struct TowerArgs;
struct UpgradeArgs;
struct VIPArgs;
struct WeekActivityArgs;
struct WipeOutArgs;
struct WorldBossArgs;
}  // namespace ui

// Both values travel under one event type, so a listener has to look at the value to tell them
// apart. As the event follows every request, `create` may come more than once before a `remove`.
enum class Lifecycle { create, remove };

/// A mediator's name, with the type of the data that its view takes.
template <class Args>
struct MediatorName {
    // Only a view of the text, which must outlive this object. The names below point at string
    // literals, which last as long as the program.
    std::string_view name;

    // Implicit on purpose of use: `lifecycleOf(MediatorEvent::HallMediator)` compiles as it stands
    // and receives "HallMediator". The argument type is lost in the conversion, so a function that
    // needs it must take the `MediatorName` itself.
    constexpr operator std::string_view() const { return name; }
};

/// Bubbles from the root layer object after every request for that mediator, and when it has gone.
constexpr EventType<Lifecycle> lifecycleOf(std::string_view mediatorName) {
    // The mediator's name becomes the event's name unchanged, with no prefix. Another event type
    // made from the same text would therefore have the same name.
    return {mediatorName};
}

namespace MediatorEvent {

// These two are plain text without an argument type, so a template that deduces `Args` from a
// `MediatorName` does not accept them.
inline constexpr std::string_view LoadingMediator = "LoadingMediator";
inline constexpr std::string_view AlertMediator = "AlertMediator";
/// Asked for after a replay, but served by no view.
inline constexpr MediatorName<std::nullptr_t> CombatRecordListMediator{"CombatRecordListMediator"};

// From here on the quoted text repeats the constant's own name. The compiler checks the constant
// but not the text, so a renaming has to change both.
inline constexpr MediatorName<ui::BossInvadeArgs> ActivityBossInvadeMediator{"ActivityBossInvadeMediator"};
inline constexpr MediatorName<ui::GoldActivityArgs> ActivityGoldMediator{"ActivityGoldMediator"};
inline constexpr MediatorName<ui::ActiviyListArgs> ActivityListMediator{"ActivityListMediator"};
inline constexpr MediatorName<ui::WeekActivityArgs> ActivityWeekMediator{"ActivityWeekMediator"};
inline constexpr MediatorName<ui::WorldBossArgs> ActivityWorldBossMediator{"ActivityWorldBossMediator"};
inline constexpr MediatorName<ui::AltarArgs> AltarMediator{"AltarMediator"};
inline constexpr MediatorName<ui::AreaArgs> AreaMediator{"AreaMediator"};
inline constexpr MediatorName<ui::ArenaArgs> ArenaMediator{"ArenaMediator"};
inline constexpr MediatorName<ui::BackpackArgs> BackpackMediator{"BackpackMediator"};
inline constexpr MediatorName<ui::BarrierFormationArgs> BarrierFormationMediator{"BarrierFormationMediator"};
inline constexpr MediatorName<ui::BarrierArgs> BarrierMediator{"BarrierMediator"};
inline constexpr MediatorName<ui::BattlegroundArgs> BattlegroundMediator{"BattlegroundMediator"};
inline constexpr MediatorName<ui::CardInfoArgs> CardInfoMediator{"CardInfoMediator"};
// The type decides what to pass, not the likeness of the names: this one takes
// `CardIntensifyArgs`, while `CardListArgs` belongs to `CardMediator` on the next line.
inline constexpr MediatorName<ui::CardIntensifyArgs> CardListMediator{"CardListMediator"};
inline constexpr MediatorName<ui::CardListArgs> CardMediator{"CardMediator"};
inline constexpr MediatorName<ui::ChatArgs> ChatMediator{"ChatMediator"};
inline constexpr MediatorName<ui::CombatArgs> CombatMediator{"CombatMediator"};
inline constexpr MediatorName<ui::CombatResultArgs> CombatResultMediator{"CombatResultMediator"};
inline constexpr MediatorName<ui::DayCheckArgs> DayCheckMediator{"DayCheckMediator"};
inline constexpr MediatorName<ui::DetailInfoArgs> DetailInfoMediator{"DetailInfoMediator"};
inline constexpr MediatorName<ui::EggArgs> EggMediator{"EggMediator"};
inline constexpr MediatorName<ui::EmailArgs> EmailMediator{"EmailMediator"};
inline constexpr MediatorName<ui::EquipArgs> EquipMediator{"EquipMediator"};
inline constexpr MediatorName<ui::EquipUpgradeArgs> EquipUpgradeMediator{"EquipUpgradeMediator"};
inline constexpr MediatorName<ui::EveryDayAcListArgs> EverydayAcMediator{"EverydayAcMediator"};
inline constexpr MediatorName<ui::FormationArgs> FormationMediator{"FormationMediator"};
// Shares its argument type with `RoleDetailInfoMediator`. The compiler cannot tell the two
// constants apart by type, but their texts differ, and so do their lifecycle events.
inline constexpr MediatorName<ui::RoleDetailInfoArgs> FriendDetailInfoMediator{"FriendDetailInfoMediator"};
inline constexpr MediatorName<ui::FriendArgs> FriendMediator{"FriendMediator"};
inline constexpr MediatorName<ui::GuideArgs> GuideMediator{"GuideMediator"};
inline constexpr MediatorName<ui::HallArgs> HallMediator{"HallMediator"};
inline constexpr MediatorName<ui::HandBookArgs> HandBookMediator{"HandBookMediator"};
inline constexpr MediatorName<ui::LoginListArgs> LoginMediator{"LoginMediator"};
inline constexpr MediatorName<ui::MallArgs> MallMediator{"MallMediator"};
inline constexpr MediatorName<ui::NxLoginArgs> NxLoginMediator{"NxLoginMediator"};
inline constexpr MediatorName<ui::PancratiumArgs> PancratiumMediator{"PancratiumMediator"};
inline constexpr MediatorName<ui::PlayArgs> PlayMediator{"PlayMediator"};
inline constexpr MediatorName<ui::RankingArgs> RankingMediator{"RankingMediator"};
inline constexpr MediatorName<ui::RegisterRoleArgs> RegisterRoleMediator{"RegisterRoleMediator"};
inline constexpr MediatorName<ui::RegisterUserArgs> RegisterUserMediator{"RegisterUserMediator"};
inline constexpr MediatorName<ui::RoleDetailInfoArgs> RoleDetailInfoMediator{"RoleDetailInfoMediator"};
inline constexpr MediatorName<ui::ServerArgs> ServerMediator{"ServerMediator"};
inline constexpr MediatorName<ui::ShowCardArgs> ShowCardMediator{"ShowCardMediator"};
inline constexpr MediatorName<ui::SmithyArgs> SmithyMediator{"SmithyMediator"};
inline constexpr MediatorName<ui::TaskArgs> TaskMediator{"TaskMediator"};
inline constexpr MediatorName<ui::TimingAwardArgs> TimingAwardMediator{"TimingAwardMediator"};
inline constexpr MediatorName<ui::TipsInfoArgs> TipsInfoMediator{"TipsInfoMediator"};
inline constexpr MediatorName<ui::TopUpArgs> TopupMediator{"TopupMediator"};
inline constexpr MediatorName<ui::TowerArgs> TowerMediator{"TowerMediator"};
inline constexpr MediatorName<ui::UpgradeArgs> UpgradeMediator{"UpgradeMediator"};
inline constexpr MediatorName<ui::VIPArgs> VipMediator{"VipMediator"};
inline constexpr MediatorName<ui::WipeOutArgs> WipeOutMediator{"WipeOutMediator"};

}  // namespace MediatorEvent
}  // namespace velmor
