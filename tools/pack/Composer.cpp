/*
 * Turns a picture's layer text into a tree of layers and a digest of what went into it. `compose`
 * settles the size and calls `stack`, which splits the text at `|` and passes each piece to
 * `layer`. That resolves the options through `Arguments` and, for a template, calls
 * `fillFromTemplate`, which may call `stack` again. On the way `record_` collects names, resolved
 * values and content for the digest. Options are used up as they are taken, so the order of the
 * `take` calls matters throughout.
 */
#include "Composer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <deque>

#include "Digest.h"
#include "Expression.h"
#include "Gradient.h"
#include "Keyframes.h"
#include "Rules.h"
#include "Typefaces.h"

namespace pack {
namespace {

// Ends the recursion of a stack that names itself before the call stack runs out.
constexpr int kDeepestStack = 16;
constexpr double kLargestPicture = 4000;
// A larger count is cut down to this, not refused.
constexpr double kMostRepeats = 2000;

const std::map<std::string, Blend> kBlends = {
    {"over", Blend::Over},       {"add", Blend::Add},   {"screen", Blend::Screen}, {"multiply", Blend::Multiply},
    {"overlay", Blend::Overlay}, {"atop", Blend::Atop}, {"mask", Blend::Mask},     {"erase", Blend::Erase}};
const std::map<std::string, Face> kFaces = {{"title", Face::Title}, {"plain", Face::Plain}};
const std::map<std::string, double> kAlignments = {{"left", 0}, {"center", .5}, {"right", 1}};

template <class T>
T choose(const std::map<std::string, T>& choices, const std::string& name) {
    const auto found = choices.find(name);
    if (found == choices.end()) throw Fault("'" + name + "' is not one of the choices here");
    return found->second;
}

double length(std::string_view text, double whole) {
    // With a whole of 80, `25%` is 20; a plain number ignores the whole.
    return text.ends_with('%') ? toNumber(text.substr(0, text.size() - 1)) * whole / 100 : toNumber(text);
}

/// Two lengths, across and down; a single one stands for both.
std::pair<double, double> lengths(const std::string& text, char separator, const Box& whole) {
    const std::vector<std::string> parts = split(text, separator);
    if (parts.size() > 2) throw Fault("'" + text + "' has too many parts");
    // With one part, front and back are the same string: `50%` of a 200x100 box is 100 across and
    // 50 down.
    return {length(parts.front(), whole.width), length(parts.back(), whole.height)};
}

/// Interpolates SVG markup, repeating what stands in `<for NAME="FIRST..LAST">` elements.
std::string expandMarkup(std::string_view markup, const Scope& scope) {
    constexpr std::string_view kOpen = "<for ", kClose = "</for>";
    const size_t open = markup.find(kOpen);
    // The recursion ends at markup without a loop. Otherwise the text before the loop, its body
    // once per number, and the text after it are expanded in turn.
    if (open == markup.npos) return interpolate(markup, scope);
    const size_t body = markup.find("\">", open);
    size_t close = markup.find(kClose, open);
    // Finds the closing tag that belongs to this loop: each further opening tag before the current
    // candidate moves it on to the next closing tag. When no opening tag is left, `inner` is npos,
    // which is not below `close`.
    for (size_t inner = open; close != markup.npos && (inner = markup.find(kOpen, inner + 1)) < close;) {
        close = markup.find(kClose, close + 1);
    }
    // An opening tag without `">` leaves `body` at npos, which is greater than `close` and so ends
    // here too.
    if (close == markup.npos || body > close) throw Fault("<for> is never closed");

    // Cut so that the closing quote is included: `<for n="1..3">` yields `n="1..3"`, which
    // `unquote` then strips.
    const Setting loop = readSetting(markup.substr(open + kOpen.size(), body + 1 - open - kOpen.size()));
    std::string result = interpolate(markup.substr(0, open), scope);
    // A scope of its own, so that the loop's variable is known in the body but not in the text
    // after it.
    Scope inner(&scope);
    forRange(unquote(loop.value), scope, [&](double number) {
        inner.set(loop.key, number);
        result += expandMarkup(markup.substr(body + 2, close - body - 2), inner);
    });
    return result + expandMarkup(markup.substr(close + kClose.size()), scope);
}

}  // namespace

/// A layer's values and options; each is taken once, and what nobody takes is a fault.
class Composer::Arguments {
public:
    // Starts at the second word, as the first is the layer's name.
    Arguments(const std::vector<std::string>& source, const Scope& scope, double time, std::string& record)
        : scope_(scope) {
        for (auto word = source.begin() + 1; word != source.end(); ++word) {
            // A bare `flip` is read as `flip=1`; without this it would count as an unnamed value.
            const bool isFlag = *word == "flip" || *word == "grey" || *word == "shadow";
            const Setting setting = isFlag ? Setting{*word, "1"} : readSetting(*word);
            std::string value = interpolate(unquote(setting.value), scope);
            // Only unquoted values are animated or looked up in the palette, so a quoted "gold"
            // stays a word to be shown.
            if (!isQuoted(setting.value)) value = scope.fromPalette(keyframeValue(value, time));
            // Recorded after resolving, so that the digest follows the values and not just the
            // source text.
            record += setting.key + "=" + value + " ";
            if (setting.key.empty()) {
                unnamed_.push_back(value);
            } else {
                // When a name is repeated, the last value wins.
                named_[setting.key] = value;
            }
        }
        record_ = &record;
    }

    std::optional<std::string> take(const std::string& key) {
        // Taking removes the entry, which is how `expectAllTaken` can tell what is left over.
        auto node = named_.extract(key);
        return node ? std::optional(node.mapped()) : std::nullopt;
    }

    // A named value comes first, then the next unnamed one. Unnamed values are therefore handed
    // out in the order of these calls.
    std::optional<std::string> takeOrNext(const std::string& key) {
        std::optional<std::string> value = take(key);
        if (value || unnamed_.empty()) return value;
        value = unnamed_.front();
        unnamed_.pop_front();
        return value;
    }

    std::string content() {
        // Empty keys are filed as unnamed, so this takes the next unnamed value.
        if (auto value = takeOrNext("")) return *value;
        throw Fault("the layer has nothing to show");
    }

    Lettering lettering() {
        Lettering result;
        result.face = choose(kFaces, take("face").value_or("title"));
        result.size = number("size", result.size);
        result.colour = colour(take("c").value_or("gold"));
        result.edge = colour(take("edge").value_or("ink"));
        // A tenth of the size but at least 2: size 48 gives 4.8 and size 12 gives 2.
        result.stroke = number("stroke", std::max(2.0, result.size / 10));
        result.align = choose(kAlignments, take("align").value_or("center"));
        return result;
    }

    // Works on a size and a centre, in a fixed order: `box` sets both, `size` and `inset` change
    // the size around that centre, then `at` or `foot` moves it. In a 200x100 parent, `size=50%
    // foot=100,100` makes 100x50 centred on (100, 75), so its lower edge lies at 100.
    Box box(const Box& parent) {
        Box box{0, 0, parent.width, parent.height};
        if (const auto text = take("box")) {
            const std::vector<std::string> parts = split(*text, ',');
            if (parts.size() != 4) throw Fault("expected box=X,Y,W,H");
            box = {length(parts[0], parent.width), length(parts[1], parent.height), length(parts[2], parent.width),
                   length(parts[3], parent.height)};
        }
        std::pair centre{box.x + box.width / 2, box.y + box.height / 2};
        if (const auto text = take("size")) std::tie(box.width, box.height) = lengths(*text, 'x', parent);
        if (const auto text = take("inset")) {
            // Percentages refer to the box as it is by now, not to the parent.
            const auto [across, down] = lengths(*text, ',', box);
            box.width -= 2 * across;
            box.height -= 2 * down;
        }
        if (const auto text = take("at")) centre = lengths(*text, ',', parent);
        if (const auto text = take("foot")) {
            centre = lengths(*text, ',', parent);
            // Needs the final height, so it has to follow `size` and `inset`. If `at` is given as
            // well, `foot` replaces it.
            centre.second -= box.height / 2;
        }
        return {centre.first - box.width / 2, centre.second - box.height / 2, box.width, box.height};
    }

    void pose(Layer& layer) {
        std::tie(layer.scaleX, layer.scaleY) = lengths(take("scale").value_or("1"), ',', {0, 0, 1, 1});
        // Changes the sign after scaling, so `scale=2 flip` gives -2 across and 2 down.
        if (flag("flip")) layer.scaleX = -layer.scaleX;
        layer.degrees = number("rotate", 0);
        layer.alpha = number("alpha", 1);
        layer.blend = choose(kBlends, take("blend").value_or("over"));
    }

    Effects effects() {
        // Braced initialisers run from left to right, so the colours that `wash` records come in a
        // fixed order.
        return {.grey = flag("grey"),
                .shadow = flag("shadow"),
                .hue = number("hue", 0),
                .blur = number("blur", 0),
                .tint = wash("tint", .5),
                .outline = wash("outline", 2),
                .glow = wash("glow", 6)};
    }

    // Has to be called after the last `take`, or valid options would be reported as unknown.
    void expectAllTaken() const {
        if (!named_.empty()) throw Fault("unknown option '" + named_.begin()->first + "'");
        if (!unnamed_.empty()) throw Fault("unexpected '" + unnamed_.front() + "'");
    }

private:
    double number(const std::string& key, double fallback) {
        const auto text = take(key);
        return text ? toNumber(*text) : fallback;
    }

    bool flag(const std::string& key) { return number(key, 0) != 0; }

    Colour colour(const std::string& text) {
        // The resolved colour is recorded too, as a default such as `gold` was never among the
        // words and would otherwise be missing from the digest.
        const Colour result = scope_.colour(text);
        *record_ += result.text();
        return result;
    }

    std::optional<Wash> wash(const std::string& key, double fallback) {
        const auto text = take(key);
        if (!text) return std::nullopt;
        const std::vector<std::string> parts = split(*text, ',');
        // `tint=red,.3` sets both parts; `tint=red` uses the fallback, here .5.
        return Wash{colour(parts[0]), parts.size() > 1 ? toNumber(parts[1]) : fallback};
    }

    const Scope& scope_;
    std::string* record_;
    std::map<std::string, std::string> named_;
    std::deque<std::string> unnamed_;
};

Picture Composer::compose(const std::string& size, std::string_view layers, const Scope& scope) {
    Box box{0, 0, kLargestPicture, kLargestPicture};
    if (size == "auto") {
        // This pass only measures the lettering, in the largest box allowed. The layers are built
        // again below in the final box.
        box = letteringExtent(stack(layers, box, scope));
    } else {
        std::tie(box.width, box.height) = lengths(size, 'x', {});
    }
    if (std::min(box.width, box.height) < 1 || std::max(box.width, box.height) > kLargestPicture) {
        throw Fault(fmt::format("a picture's sides are from 1 to {} pixels", kLargestPicture));
    }
    Picture picture;
    picture.width = static_cast<int>(std::ceil(box.width));
    picture.height = static_cast<int>(std::ceil(box.height));
    // Uses the rounded size, so that layers measured against the root fill the last pixel as well:
    // 40.2 becomes 41.
    picture.root.box = {0, 0, std::ceil(box.width), std::ceil(box.height)};
    // Assigned, not appended, which drops what the measuring pass recorded.
    record_ = fmt::format("{}x{}", picture.width, picture.height);
    picture.root.children = stack(layers, picture.root.box, scope);
    picture.digest = digest(record_);
    return picture;
}

std::vector<Layer> Composer::stack(std::string_view layers, const Box& box, const Scope& outer) {
    // The picture's own stack counts as the first level. A fault leaves the depth raised, so a
    // composer that has thrown should not be used again; `addPictures` makes a new one for each
    // frame.
    if (++depth_ > kDeepestStack) throw Fault("a stack contains itself");
    Scope scope(&outer);
    scope.set("w", box.width);
    scope.set("h", box.height);
    scope.set("t", time_);
    std::vector<Layer> result;
    for (const std::string& text : splitOutside(layers, '|')) {
        std::vector<std::string> source = words(text);
        // Empty pieces, as after a trailing `|`, are skipped.
        if (source.empty()) continue;
        const auto repeat = std::ranges::find_if(source, [](const auto& word) { return word.starts_with("repeat="); });
        if (repeat == source.end()) {
            result.push_back(layer(source, box, scope));
            continue;
        }
        const double count = std::min(kMostRepeats, toNumber(interpolate(readSetting(*repeat).value, scope)));
        // Removed before the layer is read, as `Arguments` would end up reporting it as unknown.
        source.erase(repeat);
        Scope turn(&scope);
        // `repeat=3` makes three layers with `i` at 0, 1 and 2; a count of 0 makes none.
        for (int i = 0; i < count; ++i) {
            turn.set("i", i);
            result.push_back(layer(source, box, turn));
        }
    }
    --depth_;
    return result;
}

Layer Composer::layer(const std::vector<std::string>& source, const Box& parent, const Scope& scope) {
    const std::string name = interpolate(source[0], scope);
    record_ += "(" + name + " ";
    Arguments arguments(source, scope, time_, record_);
    Layer layer;
    // Lettering takes `size` for itself, so it reads its options before the box does.
    if (name == "text") layer.lettering = arguments.lettering();
    layer.box = arguments.box(parent);
    // These two names are tested before the templates, so a template called `text` or `glyph` is
    // not reached.
    if (name == "text" || name == "glyph") {
        layer.kind = name == "text" ? Layer::Kind::Text : Layer::Kind::Glyph;
        layer.content = replaceAll(arguments.content(), "\\n", "\n");
    } else if (const auto found = templates_.find(name); found != templates_.end()) {
        // Runs after `box` and before `pose` and `effects`. A parameter named `alpha` therefore
        // takes that option away from the pose, while one named `size` finds the named option
        // already used.
        fillFromTemplate(layer, found->second, arguments);
    } else {
        throw Fault("there is no shape or stack '" + name + "'");
    }
    arguments.pose(layer);
    layer.effects = arguments.effects();
    arguments.expectAllTaken();
    // For a shape the content is its finished SVG, so editing the template changes the digest.
    // Layers of a stack have recorded themselves by now, inside these parentheses.
    record_ += layer.content + ")";
    return layer;
}

void Composer::fillFromTemplate(Layer& layer, const Template& source, Arguments& arguments) {
    // A shape with its own size is drawn in those units, whatever the layer's box measures;
    // otherwise `w` and `h` are those of the box.
    const auto [width, height] =
        source.ownSize.empty() ? std::pair(layer.box.width, layer.box.height) : lengths(source.ownSize, 'x', {});
    // Built on the palette and not on the caller's scope, so a variable such as `i` has to be
    // passed in as a parameter.
    Scope scope(&palette_);
    scope.set("w", width);
    scope.set("h", height);
    scope.set("t", time_);
    for (const Setting& parameter : source.parameters) {
        // A parameter written without `=` has only a value, which is its name, and must be given.
        const std::string& name = parameter.key.empty() ? parameter.value : parameter.key;
        const std::optional<std::string> given = arguments.takeOrNext(name);
        if (!given && parameter.key.empty()) throw Fault("'" + name + "' needs a value");
        // Defaults are resolved in the scope being filled, so they can refer to parameters before
        // them. Given values were already resolved by `Arguments`.
        scope.set(name, given ? *given : scope.fromPalette(interpolate(unquote(parameter.value), scope)));
    }
    try {
        if (!source.isShape) {
            layer.children = stack(source.body, layer.box, scope);
            return;
        }
        // Loops are expanded first, so that `gradientDefinitions` sees the final markup.
        const std::string markup = expandMarkup(source.body, scope);
        layer.kind = Layer::Kind::Shape;
        layer.content = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" overflow="visible" )"
                                    R"(stroke-linejoin="round" stroke-linecap="round">{}{}</svg>)",
                                    width, height, gradientDefinitions(markup), markup);
    } catch (const Fault& fault) {
        // Each template on the way out adds its place, so a fault in nested stacks lists them from
        // the inside outwards.
        throw Fault(fmt::format("{} (from {})", fault.what(), source.place.text()));
    }
}

// Takes the widest and the tallest lettering separately and ignores where the layers lie. Layers
// without lettering or children add nothing.
Box Composer::letteringExtent(const std::vector<Layer>& layers) const {
    Box extent;
    for (const Layer& layer : layers) {
        const Box own = layer.kind == Layer::Kind::Text ? typefaces_.measure(layer.content, layer.lettering)
                                                        : letteringExtent(layer.children);
        extent.width = std::max(extent.width, own.width);
        extent.height = std::max(extent.height, own.height);
    }
    return extent;
}

}  // namespace pack
