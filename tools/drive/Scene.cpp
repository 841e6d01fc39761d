/*
 * Turns a written target into objects on the stage and works out where a touch would reach them. A
 * search goes through the target one slash-separated segment at a time, and each segment is looked
 * for among the visible descendants of the previous matches. Touch points come from probing an
 * object's shown area with the stage's own hit test, and the search uses them in turn to prefer
 * matches that are not covered. The results are raw pointers into the live display tree, which
 * owns the objects. Random touches, text lists and the failure summary reuse the same walk over
 * visible objects.
 */
#include "drive/Scene.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <typeindex>

#include "drive/Journey.h"
#include "platform/controls/Scroller.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Image.h"
#include "platform/mvc/Facade.h"
#include "platform/render/DrawList.h"
#include "platform/render/Painter.h"
#include "platform/text/TextField.h"
#include "platform/value/Number.h"
#include "platform/value/Text.h"
#include "velmor/mediator/base/BaseMediator.h"

namespace drive {
namespace {

using namespace platform;

template <class T>
const T* as(const DisplayObject* object) {
    // A null object gives null, which isRow relies on when there is no grandparent.
    return dynamic_cast<const T*>(object);
}

std::string_view pictureName(const DisplayObject& object) {
    const Image* image = as<Image>(&object);
    return image && image->texture() ? std::string_view(image->texture()->name()) : std::string_view();
}

std::string textOf(const DisplayObject& object) {
    const TextField* field = as<TextField>(&object);
    return field ? std::string(trim(field->shownText())) : std::string();
}

// The suffix test spares the facade a look-up for every other name. The container is compared by
// address, so objects inside a mediator's view do not answer to its name.
bool isViewOf(const DisplayObject& object, std::string_view mediatorName) {
    if (!mediatorName.ends_with("Mediator")) return false;
    const auto mediator =
        std::dynamic_pointer_cast<velmor::BaseMediator>(Facade::current().retrieveMediator(mediatorName));
    return mediator && &mediator->container() == &object;
}

bool isRow(const DisplayObject& object) {
    return object.parent() && as<Scroller>(object.parent()->parent());
}

// A quoted name is held only against the text of text fields. Any other name may match in several
// ways, where `*` works for object names and pictures but a class must be given exactly.
bool answersTo(const DisplayObject& object, std::string_view name) {
    if (isQuoted(name)) return as<TextField>(&object) && matchesPattern(textOf(object), unquoted(name));
    return matchesPattern(object.name(), name) || className(object) == name ||
           matchesPattern(pictureName(object), name) || isViewOf(object, name) ||
           (name == "list" && as<Scroller>(&object)) || (name == "row" && isRow(object)) ||
           (name == "input" && as<TextInput>(&object));
}

// An object contains itself, and a null object is contained in nothing, so the result of a hit
// test can be passed in unchecked.
bool contains(const DisplayObject& root, const DisplayObject* object) {
    while (object && object != &root) object = object->parent();
    return object != nullptr;
}

/// The object itself or, when touches pass through it, the nearest ancestor through which they do not.
const DisplayObject& touchableOwner(const DisplayObject& object) {
    const DisplayObject* owner = &object;
    for (const DisplayObject* step = &object; step->parent(); step = step->parent()) {
        // The climb goes on to the root, so the highest untouchable step decides: for a label in
        // an untouchable group in a button, the owner is the button even if the label itself takes
        // touches.
        if (!step->isTouchable()) owner = step->parent();
    }
    return *owner;
}

// Both objects must hang in the same tree, and `lower` must have a parent, because the climb ends
// only at an ancestor they share.
bool isBeneath(const DisplayObject& lower, const DisplayObject& upper) {
    const DisplayObject* branch = &lower;
    while (!contains(*branch->parent(), &upper)) branch = branch->parent();
    // Children are compared in list order, an earlier one counting as lower. If `lower` itself
    // holds `upper`, the first test meets that branch and the answer is false.
    for (const auto& sibling : branch->parent()->children()) {
        if (contains(*sibling, &upper)) return false;
        if (sibling.get() == branch) return true;
    }
    return false;
}

/// A see-through touch area. One as wide as the stage is an overlay, put there to block touches.
bool isPlate(const DisplayObject& object) {
    return object.alpha() < 0.5 && object.boundsIn(nullptr).width < object.stage()->width();
}

/// Whether `hit` takes a touch that is meant for `object`: as a button does for its label, a plate for its row,
/// or a background for the text on it.
bool standsIn(const DisplayObject& hit, const DisplayObject& object) {
    // The last case is limited to objects that let touches through. For one that takes touches
    // itself, a hit on something else beneath it says nothing about the object.
    return contains(hit, &object) || (isPlate(hit) && contains(*hit.parent(), &object)) ||
           (&touchableOwner(object) != &object && isBeneath(hit, object));
}

/// Places in a box, as shares of its size, from the middle outward.
std::vector<Point> probes() {
    // Seven shares each way make 49 points. The distance is measured in shares, not pixels: (0.5,
    // 0.5) comes first, (0.35, 0.5) at 0.15 comes before (0.35, 0.35) at about 0.21.
    constexpr double kShares[] = {0.5, 0.35, 0.65, 0.2, 0.8, 0.05, 0.95};
    std::vector<Point> points;
    for (const double y : kShares) {
        for (const double x : kShares) points.push_back({x, y});
    }
    std::stable_sort(points.begin(), points.end(), [](Point a, Point b) {
        return std::hypot(a.x - 0.5, a.y - 0.5) < std::hypot(b.x - 0.5, b.y - 0.5);
    });
    return points;
}

/// Line by line, where a line is the objects that begin above the middle of its topmost.
void sortForReading(Scene::Objects& objects) {
    std::vector<std::pair<Rect, DisplayObject*>> boxes;
    for (DisplayObject* object : objects) boxes.emplace_back(object->boundsIn(nullptr), object);
    // Sorting by top edge first makes each line a contiguous run, which the loop below depends on.
    std::stable_sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) { return a.first.y < b.first.y; });
    for (auto line = boxes.begin(); line != boxes.end();) {
        const double middle = line->first.center().y;
        // With a first box from 100 to 140 the middle is 120, so a box that begins at 110 joins
        // the line and one at 125 starts the next. Searching from `line + 1` keeps at least one
        // box in every line, so the loop advances even for a box without height.
        const auto end = std::find_if(line + 1, boxes.end(), [&](const auto& box) { return box.first.y >= middle; });
        std::stable_sort(line, end, [](const auto& a, const auto& b) { return a.first.x < b.first.x; });
        line = end;
    }
    std::transform(boxes.begin(), boxes.end(), objects.begin(), [](const auto& box) { return box.second; });
}

void collectVisible(DisplayObject& object, Scene::Objects& found) {
    // Returning here drops the whole subtree, since nothing inside a hidden or fully transparent
    // parent can be seen.
    if (!object.isVisible() || object.alpha() == 0) return;
    found.push_back(&object);
    if (const auto* container = as<DisplayObjectContainer>(&object)) {
        for (const auto& child : container->children()) collectVisible(*child, found);
    }
}

// Unlike collectVisible, this also lists hidden objects, though not their children. A text field
// one level down may read `  TextField price "150" 10,20 80x30`.
void describe(const DisplayObject& object, int depth, std::string& lines) {
    lines += std::string(static_cast<std::size_t>(depth) * 2, ' ') + className(object);
    if (!object.name().empty()) lines += " " + object.name();
    if (!pictureName(object).empty()) lines += fmt::format(" <{}>", pictureName(object));
    if (const std::string text = textOf(object); !text.empty()) lines += fmt::format(" \"{}\"", text);
    const Rect box = object.boundsIn(nullptr);
    lines += fmt::format(" {:.0f},{:.0f} {:.0f}x{:.0f}", box.x, box.y, box.width, box.height);
    if (const auto* control = as<Control>(&object); control && !control->isEnabled()) lines += " disabled";
    lines += object.isVisible() ? "\n" : " hidden\n";
    if (const auto* container = as<DisplayObjectContainer>(&object); container && object.isVisible()) {
        for (const auto& child : container->children()) describe(*child, depth + 1, lines);
    }
}

template <class T>
void addOnce(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

const std::string& className(const DisplayObject& object) {
    // Demangled once per dynamic type. References handed out stay valid because a map does not
    // move its entries when it grows.
    static std::map<std::type_index, std::string> names;
    std::string& name = names[typeid(object)];
    if (name.empty()) {
        // The demangler allocates its result with malloc, hence the deleter `std::free`.
        const std::unique_ptr<char, void (*)(void*)> full(
            abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
        // Template arguments go first, so that their namespaces are not taken for the class's own:
        // `a::Foo<b::Bar>` becomes `a::Foo`, then `Foo`.
        name = split(split(full.get(), "<").front(), "::").back();
    }
    return name;
}

bool matchesPattern(std::string_view text, std::string_view pattern) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    // Tries every length for the star, from nothing to the rest of the text. For `buy*on` and
    // "buyButton" the remainder "on" first fits at index 7. Going as far as `text.size()` is what
    // lets a star at the end match.
    for (std::size_t from = star; from <= text.size(); ++from) {
        if (matchesPattern(text.substr(from), pattern.substr(star + 1))) return true;
    }
    return false;
}

bool holdsText(std::string_view text, std::string_view part) {
    const auto cutsNumber = [text](std::size_t at) {
        // Taking an unsigned char matters, as `std::isdigit` is undefined for the negative values
        // that bytes of non-ASCII text can have.
        const auto isDigit = [](unsigned char letter) { return std::isdigit(letter) != 0; };
        return at > 0 && at < text.size() && isDigit(text[at - 1]) && isDigit(text[at]);
    };
    // A cut match does not end the search. In "1150 and 150" the "150" at index 1 follows a digit
    // and is passed over, while the one at index 9 counts. An empty part is found at once.
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        if (!cutsNumber(at) && !cutsNumber(at + part.size())) return true;
    }
    return false;
}

Scene::Objects Scene::find(std::string_view target) const {
    Objects found{&stage_};
    // A slash inside quotes does not split. Once a segment matches nothing, the later ones have no
    // roots and the result stays empty.
    for (const std::string& segment : splitOutsideQuotes(target, '/')) found = findBelow(found, segment);
    return found;
}

Scene::Objects Scene::findBelow(const Objects& roots, std::string_view segment) const {
    // A quoted segment ends in a quote, so brackets within its text are not read as a place.
    const std::size_t bracket = segment.ends_with(']') ? segment.rfind('[') : std::string_view::npos;
    const std::string_view name = segment.substr(0, bracket);
    Objects found;
    for (DisplayObject* root : roots) {
        for (DisplayObject* object : visibleIn(*root)) {
            // The walk includes the root, which must not match its own segment. Roots may be
            // nested, so the same descendant can turn up twice and is added once.
            if (object != root && answersTo(*object, name) && !shownArea(*object).isEmpty()) addOnce(found, object);
        }
    }
    // A skin that bears its button's name is not a second match.
    const Objects all = found;
    // Drops a picture called exactly `name` when another match is an ancestor of it: of a button
    // `buy` and the image `buy` inside it, the button remains. The copy in `all` is needed because
    // erasing shifts `found` while the test still reads the matches.
    std::erase_if(found, [&](const DisplayObject* object) {
        const auto isAround = [&](const DisplayObject* other) { return contains(*other, object->parent()); };
        return pictureName(*object) == name && std::any_of(all.begin(), all.end(), isAround);
    });
    if (found.size() > 1) {
        Objects uncovered = found;
        std::erase_if(uncovered, [this](DisplayObject* object) { return !touchPoint(*object); });
        // If every match is covered, all are kept, so the caller can tell a covered object from an
        // absent one. A single match is never tested.
        if (!uncovered.empty()) found = uncovered;
        sortForReading(found);
    }
    if (bracket == std::string_view::npos) return found;

    // For `row[2]` the bracket is at 3 and the length is 6, which leaves one character, "2".
    const int place = parseInt(segment.substr(bracket + 1, segment.size() - bracket - 2));
    if (place == 0) throw Failure(fmt::format("in {}, matches count from 1, or back from -1", segment));
    // Places count what is left after covered matches are dropped. With three matches, -1 gives
    // index 2; a place out of range gives an empty list, not a failure.
    const auto index = place > 0 ? place - 1 : std::ssize(found) + place;
    return index >= 0 && index < std::ssize(found) ? Objects{found[index]} : Objects{};
}

// Probes the shown area from its middle outward, so a half-clipped object is touched in the middle
// of what remains. An area at x 100 with width 200 and share 0.35 gives x 170.
std::optional<Point> Scene::touchPoint(DisplayObject& object) const {
    static const std::vector<Point> kProbes = probes();
    const Rect area = shownArea(object);
    if (area.isEmpty()) return std::nullopt;
    const DisplayObject& owner = touchableOwner(object);
    std::optional<Point> throughAnother;
    for (const Point share : kProbes) {
        const Point point{area.x + area.width * share.x, area.y + area.height * share.y};
        const DisplayObject* hit = stage_.hitTest(point);
        // The bare stage counts as a miss; standsIn also needs a hit that has a parent.
        if (!hit || hit == &stage_) continue;
        if (contains(owner, hit)) return point;
        if (!throughAnother && standsIn(*hit, object)) throughAnother = point;
    }
    return throughAnother;
}

std::vector<std::pair<DisplayObject*, Point>> Scene::touchables(Random& random) const {
    constexpr int kTries = 3;
    std::vector<std::pair<DisplayObject*, Point>> found;
    for (DisplayObject* object : visibleIn(stage_)) {
        if (object == &stage_ || !object->hasListener(TOUCH.name)) continue;
        const Rect area = shownArea(*object);
        // An object missed by all three tries is left out, even if some other part of it could be
        // touched.
        for (int tries = 0; tries < kTries && !area.isEmpty(); ++tries) {
            const Point point{std::round(area.x + area.width * random.next()),
                              std::round(area.y + area.height * random.next())};
            if (!contains(*object, stage_.hitTest(point))) continue;
            found.emplace_back(object, point);
            break;
        }
    }
    return found;
}

void Scene::paint() const {
    DrawList list;
    Painter painter(list, Matrix{}, screen_);
    stage_.paint(painter);
}

std::vector<std::string> Scene::texts(DisplayObject& root) const {
    std::vector<std::string> found;
    for (const DisplayObject* object : visibleIn(root)) {
        std::string text = textOf(*object);
        if (!text.empty() && !shownArea(*object).isEmpty()) found.push_back(std::move(text));
    }
    return found;
}

std::string Scene::tree(DisplayObject& root) const {
    std::string lines;
    describe(root, 0, lines);
    return lines;
}

std::string Scene::summary() const {
    std::vector<std::string> names;
    std::vector<std::string> shown;
    for (DisplayObject* object : visibleIn(stage_)) {
        const std::string text = textOf(*object);
        // touchPoint may cost up to 49 hit tests, so objects with neither name nor text are
        // skipped before it.
        if ((object->name().empty() && text.empty()) || !touchPoint(*object)) continue;
        if (!object->name().empty()) addOnce(names, object->name());
        if (!text.empty()) addOnce(shown, '"' + text + '"');
    }
    return fmt::format("  names: {}\n  texts: {}\n", fmt::join(names, " "), fmt::join(shown, " "));
}

Scene::Objects Scene::visibleIn(DisplayObject& root) const {
    Objects found;
    collectVisible(root, found);
    return found;
}

Rect Scene::shownArea(const DisplayObject& object) const {
    Rect area = object.boundsIn(nullptr).intersected(screen_);
    for (const DisplayObjectContainer* above = object.parent(); above; above = above->parent()) {
        // A clip is given in its container's own coordinates and must be brought to the stage's
        // before it can cut the area. The clip of the object itself is not applied.
        if (above->clipRect()) area = area.intersected(above->transformTo(nullptr).apply(*above->clipRect()));
    }
    return area;
}

}  // namespace drive
