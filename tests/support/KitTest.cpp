/*
 * Builds the stage, fonts and theme for interface tests and plays the user's finger on them.
 * loadAssets fills the UI library that the theme is made from, while find and shownTextures search
 * the display tree through visitShown. When a test ends, the destructor fails it if anything was
 * logged as missing.
 */
#include "support/KitTest.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "core/Manager.h"
#include "core/resource/ILibrary.h"
#include "core/text/Characters.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/RenderTexture.h"
#include "platform/storage/Files.h"
#include "platform/text/Fonts.h"
#include "velmor/VelmorTheme.h"

namespace velmor {
namespace {

// Goes from a parent to its children, in their order. A hidden object ends its whole branch, even
// if its children are marked visible.
void visitShown(const DisplayObject& object, const std::function<void(const DisplayObject&)>& visit) {
    if (!object.isVisible()) return;
    visit(object);
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) visitShown(*child, visit);
    }
}

Point middleOf(const DisplayObject& object) {
    return object.boundsIn(nullptr).center();
}

}  // namespace

KitTest::KitTest() {
    const std::string assets = sampleAssetsFolder() + "/";
    loadAssets({"image/texture/base.atf", "image/texture/base.xml", "image/texture/component.png",
                "image/texture/component.xml", "image/texture/text.atf", "image/texture/text.xml", "font/font_fzcy.fnt",
                "font/font_fzcy_0.png", "sound/interface/click.mp3"});

    fonts::loadDeviceFont(assets + "font/device.ttc");
    // The formater has to be set first, because the theme takes it from the same place on the next
    // line.
    Manager::char_().setFormater(make<CSSer>(files::read(assets + "font.css").value()));
    theme_ = make<VelmorTheme>(Manager::uiLibrary(), Manager::char_().formater());
    theme_->initialize(1136, 640, 1);
    PopUpManager::setRoot(popups);
}

KitTest::~KitTest() {
    EXPECT_EQ(missing_.entries, std::vector<std::string>());
}

void KitTest::loadAssets(std::initializer_list<const char*> files) {
    ILibrary& library = Manager::uiLibrary();
    for (const char* file : files) library.enqueue(sampleAssetsFolder() + "/" + file);
    // The callback writes to this local variable, so the function has to wait here until the load
    // has reported 1.
    bool loaded = false;
    library.loadQueue(owner.owned([&loaded](double done) { loaded = done == 1; }));
    while (!loaded) loop.step();
}

DisplayObject* KitTest::find(std::string_view name) const {
    const DisplayObject* found = nullptr;
    visitShown(*stage, [&](const DisplayObject& object) {
        if (!found && object.name() == name) found = &object;
    });
    return const_cast<DisplayObject*>(found);
}

void KitTest::tap(const DisplayObject& object) {
    loop.step();
    stage->tap(middleOf(object));
    loop.step();
}

void KitTest::tap(std::string_view name) {
    loop.step();
    const DisplayObject* object = find(name);
    // ASSERT leaves only this function, so a test that names an absent object is marked as failed
    // but carries on.
    ASSERT_TRUE(object) << name;
    stage->tap(middleOf(*object));
    loop.step();
}

void KitTest::drag(Point from, Point to, bool isFlick) {
    constexpr int kSteps = 10;
    loop.step();
    stage->touchBegan(from);
    // A drag from 0 to 100 touches 10, 20 and so on up to 100, so the last move already lies on
    // the end point.
    for (int step = 1; step <= kSteps; ++step) {
        loop.step();
        stage->touchMoved({from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps});
    }
    // The finger rests for 200 ms before it lifts; a flick lifts right after the last move, while
    // it still has speed.
    if (!isFlick) loop.advance(200);
    stage->touchEnded(to);
    loop.step();
}

void KitTest::shoot(const std::string& name) {
    const char* folder = std::getenv("VELMOR_SHOTS");
    if (!folder) return;
    RenderTexture picture(1136, 640);
    picture.draw(*stage);
    picture.readBack().savePng(std::string(folder) + "/" + name + ".png");
}

std::vector<std::string> shownTextures(const DisplayObject& object) {
    std::vector<std::string> names;
    visitShown(object, [&](const DisplayObject& shown) {
        const auto* image = dynamic_cast<const Image*>(&shown);
        if (image && image->texture()) names.push_back(image->texture()->name());
    });
    return names;
}

void expectCentredIn(const DisplayObject& child, const DisplayObject& area) {
    const Rect box = child.boundsIn(&area);
    // The box is in the area's own coordinates: a child 20 high at y 40 has its middle at 50,
    // which is right for an area 100 high.
    EXPECT_DOUBLE_EQ(box.y + box.height / 2, area.height() / 2);
    EXPECT_DOUBLE_EQ(box.x + box.width / 2, area.width() / 2);
}

}  // namespace velmor
