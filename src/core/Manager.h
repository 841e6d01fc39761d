/*
 * Gives typed access to the objects kept in Factory. Each id constant pairs a string with a
 * contract type, and that type decides what a lookup returns, so callers need no cast. The
 * accessors that return a reference go through `require` and throw when the object is missing; the
 * two that return a pointer give null instead.
 */
#pragma once

#include "core/Factory.h"

namespace velmor {

// Forward declarations are enough here, because a cast from `void*` and a returned reference work
// on incomplete types. Code that uses the object includes its header.
class AnimationManager;
class Characters;
class CombatLibrary;
class GameLibrary;
class GSound;
class IGameManager;
class ILibrary;
class IResource;
class IService;
class Langage;

namespace ManagerType {
// Store and fetch through the same constant: `createObj` converts the object to the contract type
// before erasing it, and `getObj` casts back unchecked.
inline constexpr ManagerId<Characters> characters{"characters"};
inline constexpr ManagerId<AnimationManager> animation{"animation"};
// This shares its contract with `music`; only the name keeps the two entries apart.
inline constexpr ManagerId<GSound> sfx{"sfx"};
inline constexpr ManagerId<GSound> music{"music"};
inline constexpr ManagerId<GameLibrary> gameLibrary{"gameLibrary"};
inline constexpr ManagerId<CombatLibrary> combatLibrary{"combatLibrary"};
inline constexpr ManagerId<ILibrary> UILibrary{"UILibrary"};
inline constexpr ManagerId<IGameManager> gameManager{"gameManager"};
inline constexpr ManagerId<IResource> resource{"resource"};
inline constexpr ManagerId<IService> socket{"socket"};
inline constexpr ManagerId<IService> amf{"amf"};
}  // namespace ManagerType

/// The shared objects by name. Asking for one before start-up has registered it throws.
class Manager {
public:
    static Characters& char_() { return require(ManagerType::characters); }
    static AnimationManager& animation() { return require(ManagerType::animation); }
    static GSound& sfx() { return require(ManagerType::sfx); }
    static GSound& music() { return require(ManagerType::music); }
    static GameLibrary& formationLibrary() { return require(ManagerType::gameLibrary); }
    static CombatLibrary& combatLibrary() { return require(ManagerType::combatLibrary); }
    static ILibrary& uiLibrary() { return require(ManagerType::UILibrary); }
    static IGameManager& gameManager() { return require(ManagerType::gameManager); }
    /// Null unless a build registers one.
    static IResource* resouse() { return Factory::getInstance().getObj(ManagerType::resource); }
    /// Null until the text table is installed.
    static Langage* language();

    template <class Contract>
    static Contract& require(ManagerId<Contract> id) {
        // The lookup is repeated on each call, so an object that replaces another is seen at once,
        // while a reference kept from before still means the earlier one.
        Contract* object = Factory::getInstance().getObj(id);
        if (!object) failMissing(id.name);
        return *object;
    }

private:
    [[noreturn]] static void failMissing(std::string_view id);
};

}  // namespace velmor
