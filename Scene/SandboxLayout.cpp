/*
 * Builds the object trees for the sandbox: three map editor pages with a warning dialog, and the
 * panels used during a sandbox battle. Each editor page starts from one shared skeleton, which
 * hands back its empty rows and canvas for the page's own code to fill with tools, pictures and
 * handlers. Buttons reach their behaviours through weak references or a lookup at click time, so a
 * press after the behaviour is gone does nothing. Finished roots are stored in NamesHolder, and
 * the battle panels are also linked to the main battle panel. Two small behaviours poll each frame
 * to follow the screen's shape.
 */
#include "SandboxLayout.h"

#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Battle/ButtonThatCancelsPowerOrSandboxBonus.h"
#include "Camera/ScreenParameters.h"
#include "Data/PrefabsAndTextures.h"
#include "Menu/GlobalMap/Sandbox/NoEnemiesWarningPanel.h"
#include "Menu/GlobalMap/Sandbox/SandboxBattlePanel.h"
#include "Menu/GlobalMap/Sandbox/SandboxCanvasZoom.h"
#include "Menu/GlobalMap/Sandbox/SandboxChangeSidesPanel.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor1.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor2.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapEditor3.h"
#include "Menu/GlobalMap/Sandbox/SandboxMapUV.h"
#include "Menu/GlobalMap/Sandbox/SandboxResourcesPanel.h"
#include "Menu/GlobalMap/Sandbox/SandboxUnitsPanel.h"
#include "MenuWidgets.h"
#include "Text/Wrapping.h"
#include "engine/render/ClipArea.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace scene {
namespace {

// A button's action: the behaviour's method, while the behaviour lives.
template <class T, class Owner>
requires std::is_base_of_v<Owner, T> std::function<void()> Calls(Ref<T> ref, void (Owner::*method)()) {
    // Owner is deduced apart from T because &Page::Method has the type of the class that declares
    // the method. A method inherited from a base therefore still binds to a Ref of the derived
    // page.
    return [ref, method] {
        if (ref) (ref.get()->*method)();
    };
}

using namespace widgets;

// The editor's board in portrait, flat behind the picture that takes the width.
constexpr Color kBoard{0.09f, 0.20f, 0.28f, 1};
constexpr Color kToolButton{0.80f, 0.86f, 0.90f, 1};
// Split in use: x and y place the framed picture on the page, while z goes to the canvas inside
// it, putting the picture behind the frame strips at 1.2 and the tap area at 1.
constexpr Vec3 kPictureCentre{0, -2.83f, 2};
constexpr float kToolRowY = 7.15f;
constexpr float kBrushRowY = 5.2f;
constexpr float kToolButtonScale = 0.72f;
constexpr float kUndoScale = 0.55f;
// Landscape: the picture large on the left, the title, tools and page buttons in a column on its
// right; the two are centred as a pair and fit a 5:4 screen.
constexpr Vec2 kLandscapePicture{-7.3f, 0};
// Scales the whole framed group, so the picture, its frame, the clip window and the tap area grow
// together and stay aligned.
constexpr float kLandscapePictureScale = 1.4f;
constexpr float kLandscapeColumnX = 10.6f;
constexpr float kLandscapeTitleFromTop = 2.5f;
constexpr float kLandscapeToolRowY = 3.6f;
constexpr float kLandscapeToolScale = 1.05f;
constexpr float kLandscapeBrushRowY = -0.9f;
// Comes to 15.9. It is measured from the page's centre, not from the column, because the brush row
// stays at x 0 in landscape.
constexpr float kLandscapeUndoX = kLandscapeColumnX + 5.3f;
constexpr float kLandscapeUndoScale = 0.75f;
constexpr float kLandscapePageButtonScale = 1.1f;
// What a text in the column may take of its width.
constexpr float kLandscapeTextWidth = 12.4f;
constexpr float kLandscapeBattleTypeWidth = 9.0f;

// The flat board in portrait, where the picture takes the width; the menus' backdrop in landscape.
class BoardOrBackdrop : public Behaviour {
public:
    // Weak references to two children of the page; either may be empty, and Apply then skips it.
    Ref<GameObject> board, backdrop;
    // Applied on enabling as well as in Update, so a page opened after the screen has turned does
    // not wait for the next update to show the right ground.
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply() {
        // Exactly one of the two is wanted at a time. The active state is compared first, so
        // SetActive is called only when the orientation has changed: in landscape an active board
        // is switched off and an inactive backdrop is switched on.
        const bool wide = Landscape();
        if (GameObject* b = board.get(); b && b->activeSelf() == wide) b->SetActive(!wide);
        if (GameObject* b = backdrop.get(); b && b->activeSelf() != wide) b->SetActive(wide);
    }
};

// Texts held to a width in landscape, where they stand in a column, and left free in portrait as
// they were drawn.
void NarrowInLandscape(TurnablePlace* place, std::vector<TextLabel*> texts, float width) {
    // The callback is kept by the place and may outlive a label, so it holds weak references. A
    // null pointer in the list is tolerated too, since each one is tested before use.
    std::vector<Ref<TextLabel>> refs(texts.begin(), texts.end());
    // Assigns the place's single afterTurn, replacing whatever was there, so a place narrowed here
    // can't also carry another turn callback.
    place->afterTurn = [refs, width] {
        for (const Ref<TextLabel>& r : refs)
            if (TextLabel* t = r.get()) t->maxWidth = Landscape() ? width : 0;
    };
}

// Keeps a battle column a fixed distance from the right edge of the view, whatever the screen's shape.
class KeepAtTheRightEdge : public Behaviour {
public:
    // Measured to the centre of the column. A button's frame has a hit area 2.4 * 0.8 = 1.92 wide,
    // so 1.4 leaves about 0.44 between it and the edge.
    float distanceFromTheEdge = 1.4f;
    void OnEnable() override { Place(); }
    void Update() override { Place(); }

private:
    // Only x is computed; y and z are kept as the builder set them. With a half-width of 10 the
    // column stands at x 8.6. Running on every update lets it follow a change of the view's width.
    void Place() {
        const Vec3 p = transform().localPosition();
        transform().SetLocalPosition(
            {ScreenParameters::distanceFromTheCenterOfTheScreenToTheRightOrLeftBorder() - distanceFromTheEdge,
             p.y, p.z});
    }
};

// Missing art is logged and returned as null, which callers pass straight on to the sprite, so
// building continues.
std::shared_ptr<const engine::Sprite> SandboxArt(const std::string& name) {
    auto s = Assets::LoadSprite("Textures/UI/Sandbox/" + name);
    if (!s)
        Log::Write("WARNING! sandbox art \"Textures/UI/Sandbox/" + name + "\" is missing; drawn without it");
    return s;
}

std::shared_ptr<const engine::Sprite> BattleArt(const std::string& name) {
    auto s = Assets::LoadSprite("Textures/UI/Battle/" + name);
    if (!s)
        Log::Write("WARNING! battle art \"Textures/UI/Battle/" + name + "\" is missing; drawn without it");
    return s;
}

// Returns null when the catalogue does not exist yet, so pictures taken from it are looked up
// once, at build time, and stay empty in that case.
std::shared_ptr<const engine::Sprite> CatalogueSprite(const std::string& path) {
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    return catalogue ? catalogue->GetThisSprite(path) : nullptr;
}

// Size is applied as the object's scale, so anything added to the rectangle is scaled as well. A
// collider on it must be given as {1, 1} to cover it: for a 300 by 300 dimmer that is the full 300
// by 300.
GameObject* Rectangle(GameObject* parent, const char* name, Vec3 centre, Vec2 size, Color color) {
    GameObject* g = Make(name, parent, centre);
    Sprite(g, WhiteSquare(), color);
    g->transform().SetLocalScale({size.x, size.y, 1});
    return g;
}

// A round button with an icon; the icon is scaled to its art's size.
GameObject* ToolButton(GameObject* parent, const std::string& name, Vec3 local,
                       std::shared_ptr<const engine::Sprite> icon, Color iconColor, float iconScale,
                       std::function<void()> onClick) {
    // The scale on the button applies to its children and collider too: the tap radius is 1.25 *
    // 0.72 = 0.9, and an icon scale of 1.6 shows as about 1.15. Callers that rescale the button
    // afterwards change all of these together.
    GameObject* b = Make(name, parent, local);
    Sprite(b, Art("RoundButton"), kToolButton);
    b->transform().SetLocalScale({kToolButtonScale, kToolButtonScale, 1});
    b->AddComponent<CircleCollider2D>()->radius = 1.25f;
    b->AddComponent<MenuButton>()->onClick = std::move(onClick);
    GameObject* i = Make("Icon", b, {0, 0.16f, -0.1f});
    Sprite(i, std::move(icon), iconColor);
    i->transform().SetLocalScale({iconScale, iconScale, 1});
    return b;
}

// The same round art as the buttons, 1.18 times larger and at z 0.5 behind their -0.5, so only a
// gold rim shows around the chosen button. It is built at the row's centre; the editor holds the
// reference for placing it.
GameObject* SelectionFrame(GameObject* parent) {
    GameObject* f = Make("SelectionFrame", parent, {0, 0, 0.5f});
    Sprite(f, Art("RoundButton"), kGold);
    f->transform().SetLocalScale({kToolButtonScale * 1.18f, kToolButtonScale * 1.18f, 1});
    return f;
}

// Centres a row of buttons on x 0 with a pitch of 2.6. Halving is done in float, so even counts
// work: four buttons stand at -3.9, -1.3, 1.3 and 3.9, five at -5.2, -2.6, 0, 2.6 and 5.2.
float ToolX(int index, int count) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * 2.6f;
}

// What BuildPage hands to the page builders. The pointers are plain links into the page's tree,
// used only while building; anything kept for later goes to the editor behaviour or into a Ref.
struct EditorPage {
    GameObject* root = nullptr;
    // Parent for the pictures and markers, so they zoom and move as one.
    SandboxCanvasZoom* canvas = nullptr;
    // A sibling of the clip window, not a child of the canvas, so its tap area keeps the frame's
    // size at any zoom.
    GameObject* drawingArea = nullptr;
    GameObject* toolRow = nullptr;   // the tool buttons and their selection frame, moved as one
    GameObject* brushRow = nullptr;  // the slider, preview and undo, or page 2's battle type and undo
};

// A page: the board (and the backdrop for landscape), its title, the framed picture with its tap
// area, and the two page buttons at the bottom.
EditorPage BuildPage(const std::string& name, const std::string& subtitleCode, std::function<void()> back,
                     std::function<void()> forward) {
    EditorPage page;
    GameObject* s = ScreenRoot(name);
    page.root = s;
    // The ground behaviour is added first and then given its two children as they are made.
    auto* ground = s->AddComponent<BoardOrBackdrop>();
    ground->board = Rectangle(s, "Board", {0, 0, 20}, {400, 400}, kBoard);
    Background(s);
    // Background's object is picked up as the last child of the page, so nothing may be added to
    // the page between that call and this line, or the wrong object would be switched with the
    // orientation.
    ground->backdrop = s->transform().GetChild(s->transform().childCount() - 1)->gameObject();

    GameObject* title = Title(s, "sandbox");
    title->GetComponent<MenuUITopElement>()->distanceInWorldPointsFromTop = 2.2f;
    // Both the size change and the later width limit allow for a title without a label.
    auto* titleText = title->GetComponent<TextLabel>();
    if (titleText) titleText->characterSize *= 0.85f;
    // A child of the title, so it follows the title when that is placed from the top or moved into
    // the column.
    GameObject* subtitle = Make("Subtitle", title, {0, -1.2f, 0});
    TextLabel* subtitleText =
        TranslatedLabel(subtitle, subtitleCode, 0.7f, Color::White(), TextController111::TextType::common);
    NarrowInLandscape(Turnable(title, {kLandscapeColumnX, kLandscapeTitleFromTop}), {titleText, subtitleText},
                      kLandscapeTextWidth);

    // The picture with its frame, moved and scaled as one; the zoomed picture is clipped to the frame.
    const float h = SandboxCanvasZoom::pictureHalfSize;
    // The root stays at z 0 and each part inside sets its own depth: picture at 2, frame strips at
    // 1.2, tap area at 1.
    GameObject* framed = Make("FramedPicture", s, {kPictureCentre.x, kPictureCentre.y, 0});
    Turnable(framed, kLandscapePicture, kLandscapePictureScale);
    GameObject* window = Make("PictureWindow", framed, {0, 0, 0});
    // The clip sits on the canvas's parent. Zooming scales the canvas below it, while the visible
    // window stays 2h square.
    window->AddComponent<ClipArea>()->size = {2 * h, 2 * h};
    GameObject* canvasObject = Make("Canvas", window, {0, 0, kPictureCentre.z});
    page.canvas = canvasObject->AddComponent<SandboxCanvasZoom>();
    // Must match the position the canvas was made at, z included, so that its rest position keeps
    // the picture behind the frame.
    page.canvas->restLocalPosition = {0, 0, kPictureCentre.z};
    constexpr float edge = 0.16f;
    // Each strip is centred half its thickness outside the picture, covering h to h + 0.16. The
    // top and bottom ones are longer by two thicknesses to fill the corners, so the side strips
    // need only the picture's height.
    Rectangle(framed, "FrameTop", {0, h + edge / 2, 1.2f}, {2 * h + 2 * edge, edge}, kInk);
    Rectangle(framed, "FrameBottom", {0, -h - edge / 2, 1.2f}, {2 * h + 2 * edge, edge}, kInk);
    Rectangle(framed, "FrameLeft", {-h - edge / 2, 0, 1.2f}, {edge, 2 * h}, kInk);
    Rectangle(framed, "FrameRight", {h + edge / 2, 0, 1.2f}, {edge, 2 * h}, kInk);

    page.drawingArea = Make("DrawingArea", framed, {0, 0, 1});
    // Exactly the size of the visible picture, so presses on the frame or beyond it don't reach
    // the drawing handlers.
    page.drawingArea->AddComponent<BoxCollider2D>()->size = {2 * h, 2 * h};

    page.toolRow = Make("ToolRow", s, {0, kToolRowY, 0});
    Turnable(page.toolRow, {kLandscapeColumnX, kLandscapeToolRowY}, kLandscapeToolScale);
    page.brushRow = Make("BrushRow", s, {0, kBrushRowY, 0});
    // Stays at x 0 in landscape, unlike the tool row: the slider, preview, battle type and undo
    // button each carry the column's x in their own landscape place. Moving this row sideways as
    // well would shift them twice.
    Turnable(page.brushRow, {0, kLandscapeBrushRowY});

    GameObject* bottom = Make("PageButtons", s, {0, 0, -0.1f});
    // Distance from the bottom sets the portrait height; the landscape place below puts the pair
    // under the column.
    bottom->AddComponent<MenuUIBottomElement>()->distanceInWorldPointsFromBottom = 2.2f;
    Turnable(bottom, {kLandscapeColumnX, 2.3f}, kLandscapePageButtonScale);
    WideButton(bottom, "BackButton", {-3.1f, 0, 0}, kBlue, "back", std::move(back), 0.72f);
    WideButton(bottom, "ForwardButton", {3.1f, 0, 0}, kPlayGreen, "next", std::move(forward), 0.72f);
    return page;
}

// The undo button at the right of the row under the tools; larger in landscape, where the view is
// taller in world units.
GameObject* UndoButton(GameObject* row, std::function<void()> onClick) {
    GameObject* b = ToolButton(row, "UndoButton", {5.6f, 0, -0.5f}, SandboxArt("UndoIcon"), Color::White(),
                               1.1f, std::move(onClick));
    // Replaces the scale set by ToolButton, which takes the icon down with it: 1.1 * 0.55 is about
    // 0.6 on screen.
    b->transform().SetLocalScale({kUndoScale, kUndoScale, 1});
    Turnable(b, {kLandscapeUndoX, 0}, kLandscapeUndoScale);
    return b;
}

// The z value layers pictures on one canvas: land at 0, resources at -0.05 and markers at -0.1,
// each nearer the viewer than the one before.
SandboxMapUV* Picture(GameObject* canvas, const char* name, float z) {
    GameObject* holder = Make(name, canvas, {0, 0, z});
    auto* uv = holder->AddComponent<SandboxMapUV>();
    GameObject* mesh = Make("Mesh", holder, {0, 0, 0});
    auto* renderer = mesh->AddComponent<MeshRenderer>();
    renderer->texture = Assets::LoadTexture("Textures/UI/Sandbox/SandboxMapAtlas");
    if (!renderer->texture)
        Log::Write("WARNING! the sandbox map atlas is missing; the picture is drawn without it");
    // Half a texel in from the edge of each quad's part of the atlas, so filtering does not blend
    // in the neighbouring tile.
    renderer->quadUvInsetTexels = 0.5f;
    // The mesh is on a child object, and the behaviour on the holder gets both the child and its
    // renderer.
    uv->meshObject = mesh;
    uv->meshFilter = renderer;
    return uv;
}

// The brush row of the painting pages: the size slider, the brush preview (as large as the brush
// paints on the picture) and the undo button.
template <class Page>
void BrushRow(GameObject* row, Page* page) {
    // Page is a template parameter because the two painting pages share no type named here; each
    // must offer the two slider handlers, ClickOnUndo, and the four brush and undo members filled
    // below.
    Ref<Page> ref(page);
    GameObject* slider = Make("BrushSizeSliderRow", row, {SandboxMapEditorBrush::sliderCentreX, 0, -0.2f});
    Turnable(slider, {kLandscapeColumnX - 3.4f, 0});
    Rectangle(slider, "Track", {0, 0, 0}, {2 * SandboxMapEditorBrush::sliderHalfLength, 0.2f},
              {1, 1, 1, 0.35f});
    // A separate object from the drawn track, whose scale would distort the collider. It reaches
    // 0.4 past each end and is 1.3 high against a drawn 0.2, so the thin track is easy to hit.
    GameObject* hit = Make("TrackArea", slider, {0, 0, -0.05f});
    hit->AddComponent<BoxCollider2D>()->size = {2 * SandboxMapEditorBrush::sliderHalfLength + 0.8f, 1.3f};
    // One setup for both the track and the knob, so a press on either starts and ends the same
    // drag.
    auto handle = [ref](PressHandle* h) {
        h->onDown = Calls(ref, &Page::LandBrushSizeSliderClicked);
        h->onUp = Calls(ref, &Page::LandBrushSizeSliderUnClicked);
    };
    handle(hit->AddComponent<PressHandle>());
    GameObject* knob = Make("BrushSizeSlider", slider, {0, 0, -0.2f});
    Sprite(knob, Art("RoundButton"), kTeal);
    knob->transform().SetLocalScale({0.42f, 0.42f, 1});
    knob->AddComponent<CircleCollider2D>()->radius = 1.25f;
    handle(knob->AddComponent<PressHandle>());
    // The knob, not the row, is handed over; its position is relative to the slider row, so it
    // stays valid when the row moves in landscape.
    page->brushSizeSlider = knob;

    // The preview sits in a holder of its own: the page scales the preview itself.
    GameObject* preview = Make("BrushPreview", row, {1.3f, 0, -0.2f});
    Turnable(preview, {kLandscapeColumnX + 2.3f, 0});
    GameObject* brush = Make("Brush", preview, {0, 0, 0});
    page->brushSprite = Sprite(brush, SandboxArt("BrushCircle"));
    page->brushObject = brush;

    // In landscape the row reads slider at 7.2, preview at 12.9 and undo at 15.9.
    page->undoButton = UndoButton(row, Calls(ref, &Page::ClickOnUndo));
}

// Either action may be empty: page 2 acts on the press alone and passes nullptr for the release.
void DrawingAreaHandlers(GameObject* area, std::function<void()> down, std::function<void()> up) {
    auto* h = area->AddComponent<PressHandle>();
    h->onDown = std::move(down);
    h->onUp = std::move(up);
}

void BuildPage1(NamesHolder* names) {
    // The editor is added only after the page is built, so these two actions can't hold a
    // reference to it and look it up at the click instead. The other buttons are made later and
    // use the Ref.
    EditorPage page = BuildPage(
        "SandboxMapEditor1Screen", "sandboxLandTitle",
        [] {
            if (auto* p = SandboxMapEditor1::OfTheScene()) p->ClickBack();
        },
        [] {
            if (auto* p = SandboxMapEditor1::OfTheScene()) p->ClickForward();
        });
    auto* editor = page.root->AddComponent<SandboxMapEditor1>();
    Ref<SandboxMapEditor1> ref(editor);
    editor->canvas = page.canvas;
    editor->sandboxMapUV = Picture(page.canvas->gameObject(), "LandPicture", 0);
    DrawingAreaHandlers(page.drawingArea, Calls(ref, &SandboxMapEditor1::DrawingAreaClicked),
                        Calls(ref, &SandboxMapEditor1::DrawingAreaUnClicked));
    // The index ties three things together: click handler i, icon LandIcon i and slot i of
    // buttonsArray. Reordering one means reordering the others.
    const std::array<std::function<void()>, 4> clicks{
        Calls(ref, &SandboxMapEditor1::ClickOnLand0), Calls(ref, &SandboxMapEditor1::ClickOnLand1),
        Calls(ref, &SandboxMapEditor1::ClickOnLand2), Calls(ref, &SandboxMapEditor1::ClickOnLand3)};
    for (int i = 0; i < 4; ++i)
        editor->buttonsArray[static_cast<std::size_t>(i)] =
            ToolButton(page.toolRow, "LandButton" + std::to_string(i), {ToolX(i, 4), 0, -0.5f},
                       SandboxArt("LandIcon" + std::to_string(i)), Color::White(), 1.6f,
                       clicks[static_cast<std::size_t>(i)]);
    editor->selectionFrame = SelectionFrame(page.toolRow);
    BrushRow(page.brushRow, editor);
    names->SandboxMapEditor1Screen = page.root;
}

void BuildPage2(NamesHolder* names) {
    EditorPage page = BuildPage(
        "SandboxMapEditor2Screen", "sandboxBasesTitle",
        [] {
            if (auto* p = SandboxMapEditor2::OfTheScene()) p->ClickBack();
        },
        [] {
            if (auto* p = SandboxMapEditor2::OfTheScene()) p->ClickForward();
        });
    auto* editor = page.root->AddComponent<SandboxMapEditor2>();
    Ref<SandboxMapEditor2> ref(editor);
    editor->canvas = page.canvas;
    editor->sandboxMapUV = Picture(page.canvas->gameObject(), "LandPicture", 0);
    editor->buildingAndBugSpawnObjectsHolder = Make("Markers", page.canvas->gameObject(), {0, 0, -0.1f});
    DrawingAreaHandlers(page.drawingArea, Calls(ref, &SandboxMapEditor2::DrawingAreaClicked), nullptr);
    // Scale is given per tool because the icons come from art of different sizes; the base picture
    // needs 1.1 where the others need 1.6 or 2.2.
    struct Tool {
        const char* name;
        std::shared_ptr<const engine::Sprite> icon;
        float scale;
        std::function<void()> click;
    };
    // The order here sets both the position in the row, left to right, and the index in
    // buttonsArray: ants 0, robots 1, neutral base 2, bug spawn 3, delete 4.
    const std::array<Tool, 5> tools{{
        {"AntBaseButton", CatalogueSprite("Textures/UI/AntsIcon"), 2.2f,
         Calls(ref, &SandboxMapEditor2::ClickOnAnts)},
        {"RobotBaseButton", CatalogueSprite("Textures/UI/RobotsIcon"), 2.2f,
         Calls(ref, &SandboxMapEditor2::ClickOnRobots)},
        {"NeutralBaseButton", CatalogueSprite("Textures/Buildings/Base/Base_BUG_TOP"), 1.1f,
         Calls(ref, &SandboxMapEditor2::ClickOnNeutralBase)},
        {"BugSpawnButton", CatalogueSprite("Textures/UI/BugIcon2"), 2.2f,
         Calls(ref, &SandboxMapEditor2::ClickOnBugSpawn)},
        {"DeleteButton", SandboxArt("EraserIcon"), 1.6f, Calls(ref, &SandboxMapEditor2::ClickOnDeleteButton)},
    }};
    for (int i = 0; i < 5; ++i) {
        const Tool& t = tools[static_cast<std::size_t>(i)];
        editor->buttonsArray[static_cast<std::size_t>(i)] = ToolButton(
            page.toolRow, t.name, {ToolX(i, 5), 0, -0.5f}, t.icon, Color::White(), t.scale, t.click);
    }
    editor->selectionFrame = SelectionFrame(page.toolRow);
    GameObject* type = Make("BattleType", page.brushRow, {-1.0f, 0, -0.2f});
    // Starts empty; the editor gets the label and is the one to give it text.
    editor->battleTypeTextMesh = Label(type, "", 0.8f, kGold);
    NarrowInLandscape(Turnable(type, {kLandscapeColumnX - 1.0f, 0}), {editor->battleTypeTextMesh},
                      kLandscapeBattleTypeWidth);
    editor->undoButton = UndoButton(page.brushRow, Calls(ref, &SandboxMapEditor2::ClickOnUndo));
    names->SandboxMapEditor2Screen = page.root;

    // Over page 2: a dimmer that swallows taps, the question and the two answers.
    GameObject* warning = ScreenRoot("SandboxMapEditorNoEnemiesWarningPanel", {0, 0, -20});
    auto* panel = warning->AddComponent<NoEnemiesWarningPanel>();
    // At z 1 behind the panel's 0.5, and 300 units wide, so it covers the view and takes the taps
    // that miss the answers. The collider's {1, 1} is multiplied by that scale.
    Rectangle(warning, "Dimmer", {0, 0, 1}, {300, 300}, {0, 0, 0, 0.55f})
        ->AddComponent<BoxCollider2D>()
        ->size = {1, 1};
    Sprite(Make("Panel", warning, {0, 0, 0.5f}), Art("Panel"));
    GameObject* question = Make("Question", warning, {0, 1.3f, -0.1f});
    TranslatedLabel(question, "noEnemiesWarning", 0.75f, Color::White(), TextController111::TextType::common);
    // Breaks the question by symbol count, at most 26 to a line, to keep the translated text
    // inside the panel.
    question->AddComponent<Wrapping>()->maxNumberOfSymbolsInALine = 26;
    Ref<NoEnemiesWarningPanel> pr(panel);
    WideButton(
        warning, "YesButton", {-3.1f, -2.2f, -0.2f}, kPlayGreen, "yes",
        [pr] {
            if (pr) pr->ClickYesButton();
        },
        0.72f);
    WideButton(
        warning, "NoButton", {3.1f, -2.2f, -0.2f}, kBlue, "no",
        [pr] {
            if (pr) pr->ClickNoButton();
        },
        0.72f);
    // As large as the menus' other dialogs in landscape.
    Turnable(warning, {0, 0}, 1.3f);
    names->SandboxMapEditorNoEnemiesWarningPanel = warning;
}

void BuildPage3(NamesHolder* names) {
    EditorPage page = BuildPage(
        "SandboxMapEditor3Screen", "sandboxResourcesTitle",
        [] {
            if (auto* p = SandboxMapEditor3::OfTheScene()) p->ClickBack();
        },
        [] {
            if (auto* p = SandboxMapEditor3::OfTheScene()) p->ClickForward();
        });
    auto* editor = page.root->AddComponent<SandboxMapEditor3>();
    Ref<SandboxMapEditor3> ref(editor);
    editor->canvas = page.canvas;
    editor->sandboxMapUV = Picture(page.canvas->gameObject(), "LandPicture", 0);
    // A second picture from the same atlas, slightly in front of the land and behind the markers,
    // so resources can change without touching the land picture.
    editor->sandboxResourcesUV = Picture(page.canvas->gameObject(), "ResourcesPicture", -0.05f);
    editor->buildingAndBugSpawnObjectsHolder = Make("Markers", page.canvas->gameObject(), {0, 0, -0.1f});
    DrawingAreaHandlers(page.drawingArea, Calls(ref, &SandboxMapEditor3::DrawingAreaClicked),
                        Calls(ref, &SandboxMapEditor3::DrawingAreaUnClicked));
    // Looked up once and shared by the light and dark plant buttons, which differ only in tint.
    const auto energy = CatalogueSprite("Textures/UI/ResourceIcon/ENERGY_icon");
    struct Tool {
        const char* name;
        std::shared_ptr<const engine::Sprite> icon;
        Color tint;
        std::function<void()> click;
    };
    // As on page 2, the order is also the index in buttonsArray. The icons here share one scale of
    // 1.6, so Tool carries a tint instead.
    const std::array<Tool, 5> tools{{
        {"LightEnergyButton", energy, Color::White(), Calls(ref, &SandboxMapEditor3::ClickOnLightEnergy)},
        // The dark plant is the energy icon in its own darker green.
        {"DarkEnergyButton",
         energy,
         {0.35f, 0.62f, 0.35f, 1},
         Calls(ref, &SandboxMapEditor3::ClickOnDarkEnergy)},
        {"WaterButton", CatalogueSprite("Textures/UI/ResourceIcon/WATER_icon"), Color::White(),
         Calls(ref, &SandboxMapEditor3::ClickOnWater)},
        {"OreButton", CatalogueSprite("Textures/UI/ResourceIcon/ORE_icon"), Color::White(),
         Calls(ref, &SandboxMapEditor3::ClickOnOre)},
        {"DeleteButton", SandboxArt("EraserIcon"), Color::White(),
         Calls(ref, &SandboxMapEditor3::ClickOnDeleteButton)},
    }};
    for (int i = 0; i < 5; ++i) {
        const Tool& t = tools[static_cast<std::size_t>(i)];
        editor->buttonsArray[static_cast<std::size_t>(i)] =
            ToolButton(page.toolRow, t.name, {ToolX(i, 5), 0, -0.5f}, t.icon, t.tint, 1.6f, t.click);
    }
    editor->selectionFrame = SelectionFrame(page.toolRow);
    BrushRow(page.brushRow, editor);
    names->SandboxMapEditor3Screen = page.root;
}

// --- the battle side -------------------------------------------------------------------------------

// A square battle button: the frame (tinted in the player's colours by its panel) and an icon.
GameObject* BonusButton(GameObject* parent, const std::string& name, Vec3 local,
                        std::shared_ptr<const engine::Sprite> icon, float iconScale,
                        std::function<void()> onClick, engine::SpriteRenderer** frame = nullptr) {
    GameObject* b = Make(name, parent, local);
    engine::SpriteRenderer* f = Sprite(b, BattleArt("SandboxButtonFrame"));
    // The frame's renderer is passed out only to callers that ask for it; the others leave the
    // pointer null.
    if (frame) *frame = f;
    b->transform().SetLocalScale({0.8f, 0.8f, 1});
    // Scaled by 0.8, the hit area is 1.92 square, which leaves about 0.48 between neighbours in
    // the battle column's spacing of 2.4.
    b->AddComponent<BoxCollider2D>()->size = {2.4f, 2.4f};
    b->AddComponent<MenuButton>()->onClick = std::move(onClick);
    // Must stay the first child: the units panel fetches the icon with GetChild(0).
    GameObject* i = Make("Icon", b, {0, 0.1f, -0.1f});
    Sprite(i, std::move(icon));
    i->transform().SetLocalScale({iconScale, iconScale, 1});
    return b;
}

// Returns the panel already switched off, with its dimmer and background in place. Unlike
// BonusButton's frame, the background pointer is always written, so it may not be null.
GameObject* ModalPanel(GameObject* parent, const char* name, Vec3 local, Vec2 size,
                       engine::SpriteRenderer** background) {
    GameObject* p = Make(name, parent, local);
    // Built switched off, so that its labels read their texts when it is first shown.
    p->SetActive(false);
    // Taps meant for the field behind stop here.
    Rectangle(p, "Dimmer", {0, 0, 1}, {300, 300}, {0, 0, 0, 0.45f})->AddComponent<BoxCollider2D>()->size = {
        1, 1};
    GameObject* back = Make("Background", p, {0, 0, 0.5f});
    *background = Sprite(back, BattleArt("SandboxPanel"));
    // The panel art counts as 10 by 10 units, so a size of 15 by 17.5 becomes a scale of 1.5 by
    // 1.75.
    back->transform().SetLocalScale({size.x / 10.f, size.y / 10.f, 1});
    return p;
}

void BuildResourcesPanel(GameObject* row, SandboxBattlePanel* main, float y) {
    // Left of the row, below the message strip that asks for a resource while it is open.
    GameObject* p = Make("SandboxResourcesPanel", row, {-7.9f, y, -0.3f});
    // The panel is a child of the battle row, so it moves with the right edge and is hidden
    // whenever the row is.
    auto* panel = p->AddComponent<SandboxResourcesPanel>();
    Ref<SandboxResourcesPanel> ref(panel);
    GameObject* back = Make("Background", p, {0, 0, 0.5f});
    Sprite(back, BattleArt("SandboxPanel"), {0.1f, 0.16f, 0.2f, 0.85f});
    // A strip 10 wide and 2.6 high. The outer buttons stand at 3.45 either way and reach about
    // 4.3, inside the half-width of 5.
    back->transform().SetLocalScale({1.0f, 0.26f, 1});
    struct Entry {
        const char* name;
        ResourceType type;
        std::function<void()> press;
    };
    const std::array<Entry, 4> entries{{
        {"GemButton", ResourceType::GEM, Calls(ref, &SandboxResourcesPanel::PressCrystal)},
        {"WaterButton", ResourceType::WATER, Calls(ref, &SandboxResourcesPanel::PressWater)},
        {"OreButton", ResourceType::ORE, Calls(ref, &SandboxResourcesPanel::PressOre)},
        {"EnergyButton", ResourceType::ENERGY, Calls(ref, &SandboxResourcesPanel::PressEnergy)},
    }};
    for (int i = 0; i < 4; ++i) {
        const Entry& e = entries[static_cast<std::size_t>(i)];
        GameObject* b =
            BonusButton(p, e.name, {-3.45f + 2.3f * static_cast<float>(i), 0, -0.1f},
                        CatalogueSprite(PrefabsAndTextures::Paths::ResourceIcon(e.type)), 1.3f, e.press);
        // Smaller than BonusButton's own 0.8, giving a hit area of 1.68 within the pitch of 2.3.
        b->transform().SetLocalScale({0.7f, 0.7f, 1});
        panel->arrayOfButtons[static_cast<std::size_t>(i)] = b;
    }
    p->SetActive(false);
    main->sandboxResourcesPanel = p;
}

void BuildUnitsPanel(GameObject* panels, SandboxBattlePanel* main) {
    engine::SpriteRenderer* background = nullptr;
    // Under the panels' holder, not the battle row, so it stays centred on the view; z -12 puts it
    // in front of the row at -9.5.
    GameObject* p = ModalPanel(panels, "SandboxUnitsPanel", {0, 0.5f, -12}, {15, 17.5f}, &background);
    auto* panel = p->AddComponent<SandboxUnitsPanel>();
    panel->panelBackground = background;
    panel->sandboxMainPanel = main->gameObject();
    Ref<SandboxUnitsPanel> ref(panel);
    TranslatedLabel(Make("Title", p, {0, 7.4f, -0.1f}), "chooseUnitsSandbox", 0.8f, Color::White(),
                    TextController111::TextType::common);

    // Makes a button with an empty picture and returns that picture's renderer, so the caller can
    // store it or set the sprite later.
    auto unitButton = [&](const std::string& name, float x, float y, std::function<void()> click) {
        GameObject* b = BonusButton(p, name, {x, y, -0.1f}, nullptr, 1, std::move(click));
        b->transform().SetLocalScale({0.95f, 0.95f, 1});
        GameObject* picture = b->transform().GetChild(0)->gameObject();
        picture->transform().SetLocalScale({1.3f, 1.3f, 1});
        return picture->GetComponent<engine::SpriteRenderer>();
    };
    constexpr float kColumn = 2.7f;
    for (int i = 0; i < 5; ++i) {
        // Five columns centred on 0, from -5.4 to 5.4; robots are in the upper line and ants in
        // the lower one, with the same index in the same column.
        const float x = (static_cast<float>(i) - 2) * kColumn;
        // Only the renderers are stored here; no sprite is set for robots or ants, unlike the bugs
        // below.
        panel->robotSpriteArray[static_cast<std::size_t>(i)] =
            unitButton("Robot" + std::to_string(i), x, 4.6f, [ref, i] {
                if (ref) ref->ClickThisRobot(i);
            });
        panel->antSpriteArray[static_cast<std::size_t>(i)] =
            unitButton("Ant" + std::to_string(i), x, 1.7f, [ref, i] {
                if (ref) ref->ClickThisAnt(i);
            });
    }
    PrefabsAndTextures* catalogue = PrefabsAndTextures::Instance();
    const std::array<std::pair<UnitType, std::function<void()>>, 4> bugs{{
        {UnitType::BUG_SMALL, Calls(ref, &SandboxUnitsPanel::ClickBug0)},
        {UnitType::BUG_MEDIUM, Calls(ref, &SandboxUnitsPanel::ClickBug1)},
        {UnitType::BUG_LARGE, Calls(ref, &SandboxUnitsPanel::ClickBug2)},
        {UnitType::SPIDER, Calls(ref, &SandboxUnitsPanel::ClickSpider)},
    }};
    // Four buttons in the same pitch, so the centre is 1.5 and they stand at -4.05, -1.35, 1.35
    // and 4.05.
    for (int i = 0; i < 4; ++i) {
        const auto& [kind, click] = bugs[static_cast<std::size_t>(i)];
        engine::SpriteRenderer* picture =
            unitButton(ToString(kind), (static_cast<float>(i) - 1.5f) * kColumn, -1.2f, click);
        // Without a catalogue the bug buttons are still built and clickable, just without a
        // picture. The sprite goes in before FitPicture is called on the renderer.
        if (catalogue)
            picture->sprite = catalogue->GetSpriteForThisUnitFactionTypeAndSpriteType(
                Faction::BUG, kind, 0, 0, UnitSpriteType::WITHOUT_SHADOW);
        SandboxUnitsPanel::FitPicture(picture);
    }

    TranslatedLabel(Make("PerTap", p, {0, -3.5f, -0.1f}), "unitsPerTap", 0.6f, Color::White(),
                    TextController111::TextType::common);
    // Must keep the order of unitsPerTapChoices: the label's number comes from that array and the
    // action from this one, paired by index alone.
    const std::array<std::function<void()>, 3> counts{Calls(ref, &SandboxUnitsPanel::Click1xUnits),
                                                      Calls(ref, &SandboxUnitsPanel::Click3xUnits),
                                                      Calls(ref, &SandboxUnitsPanel::Click10xUnits)};
    for (int i = 0; i < 3; ++i) {
        const int n = SandboxUnitsPanel::unitsPerTapChoices[static_cast<std::size_t>(i)];
        GameObject* b =
            Make("Count" + std::to_string(n), p, {(static_cast<float>(i) - 1) * 3.2f, -4.9f, -0.1f});
        // Nearly transparent to begin with; the stored renderers let the panel recolour the
        // buttons.
        panel->arrayOfNumberOfUnitButtonSprites[static_cast<std::size_t>(i)] =
            Sprite(b, Art("Button"), {1, 1, 1, 0.06f});
        // The uneven scale makes a hit area of 2.88 by about 1.43, leaving 0.32 between buttons
        // 3.2 apart.
        b->transform().SetLocalScale({0.36f, 0.62f, 1});
        b->AddComponent<BoxCollider2D>()->size = {8, 2.3f};
        b->AddComponent<MenuButton>()->onClick = counts[static_cast<std::size_t>(i)];
        // Made beside the button rather than under it, so the button's uneven scale doesn't squash
        // the letters.
        GameObject* text = Make("Text", p, {(static_cast<float>(i) - 1) * 3.2f, -4.85f, -0.2f});
        Label(text, "x" + std::to_string(n), 0.7f);
    }
    WideButton(p, "OKButton", {0, -7.1f, -0.1f}, kPlayGreen, "ok", Calls(ref, &SandboxUnitsPanel::ClickOK),
               0.6f);
    p->SetActive(false);
    main->sandboxUnitsPanel = p;
}

void BuildChangeSidesPanel(GameObject* panels, SandboxBattlePanel* main) {
    engine::SpriteRenderer* background = nullptr;
    GameObject* p = ModalPanel(panels, "SandboxChangeSidesPanel", {0, 1, -12}, {14, 8}, &background);
    auto* panel = p->AddComponent<SandboxChangeSidesPanel>();
    panel->panelBackground = background;
    // The dialog keeps a link back to the main battle panel, while the main panel gets a link to
    // the dialog at the end.
    panel->sandboxBattlePanel = main->gameObject();
    Ref<SandboxChangeSidesPanel> ref(panel);
    Sprite(Make("Icon", p, {0, 2.1f, -0.1f}), BattleArt("ChangeSidesIcon"))
        ->gameObject()
        ->transform()
        .SetLocalScale({1.4f, 1.4f, 1});
    GameObject* question = Make("Question", p, {0, 0.2f, -0.1f});
    TranslatedLabel(question, "changeSidesQuestion", 0.7f, kInk, TextController111::TextType::common)
        ->outlineColor = Color::Clear();
    question->AddComponent<Wrapping>()->maxNumberOfSymbolsInALine = 28;
    WideButton(p, "YesButton", {-3.0f, -2.2f, -0.1f}, kPlayGreen, "yes",
               Calls(ref, &SandboxChangeSidesPanel::ClickYes), 0.65f);
    WideButton(p, "NoButton", {3.0f, -2.2f, -0.1f}, kBlue, "no",
               Calls(ref, &SandboxChangeSidesPanel::ClickNo), 0.65f);
    p->SetActive(false);
    main->sandboxChangeSidesPanel = p;
}

void BuildCancelButtonIfTheSceneHasNone(NamesHolder* names, GameObject* panels) {
    // A cancel button already registered is kept, so the scene has one shared button however it
    // came to be built.
    if (names->cancelPowerOrSandboxBonusButton) return;
    GameObject* cancel = Make("CancelPowerOrSandboxBonusButton", panels, {0, 0, -9.5f});
    Sprite(cancel, CatalogueSprite(PrefabsAndTextures::Paths::cancelPowerSprite));
    cancel->transform().SetLocalScale({1.6f, 1.6f, 1});
    // The scale of 1.6 makes the tap radius 0.8.
    cancel->AddComponent<CircleCollider2D>()->radius = 0.5f;
    auto* button = cancel->AddComponent<ButtonThatCancelsPowerOrSandboxBonus>();
    Ref<ButtonThatCancelsPowerOrSandboxBonus> ref(button);
    cancel->AddComponent<MenuButton>()->onClick =
        Calls(ref, &ButtonThatCancelsPowerOrSandboxBonus::ClickButton);
    // Built hidden; the reference is stored so that it can be shown later through NamesHolder.
    cancel->SetActive(false);
    names->cancelPowerOrSandboxBonusButton = cancel;
}

}  // namespace

// The pages don't depend on one another while being built. Page 2 also builds and registers the
// warning dialog.
void BuildSandboxEditorScreens(NamesHolder* names) {
    BuildPage1(names);
    BuildPage2(names);
    BuildPage3(names);
}

void BuildSandboxBattlePanel(NamesHolder* names) {
    GameObject* panels = names->battleUIPanelsHolder.get();
    // Without the holder nothing is built and the sandbox references in NamesHolder are left as
    // they were.
    if (!panels) return;
    GameObject* row = Make("SandboxBattlePanel", panels, {0, 0, -9.5f});
    // Switched off before any behaviour is added, so the row stays inactive while it is being
    // filled.
    row->SetActive(false);
    // Takes over x from here on; the zero given above is only a starting value, while y and z
    // stay.
    row->AddComponent<KeepAtTheRightEdge>();
    auto* main = row->AddComponent<SandboxBattlePanel>();
    Ref<SandboxBattlePanel> ref(main);
    struct Entry {
        const char* name;
        const char* icon;
        std::function<void()> click;
    };
    // The order runs from top to bottom and is also the index shared by arrayOfButtons and
    // arrayOfButtonFrames.
    const std::array<Entry, 4> entries{{
        {"ChangeSidesButton", "ChangeSidesIcon", Calls(ref, &SandboxBattlePanel::ClickOnChangePlayerFaction)},
        {"ResourcesButton", "ResourcesBonusIcon", Calls(ref, &SandboxBattlePanel::ClickOnResourceButton)},
        {"UnitsButton", "UnitsBonusIcon", Calls(ref, &SandboxBattlePanel::ClickOnUnitsButton)},
        {"DestroyButton", "DestroyIcon", Calls(ref, &SandboxBattlePanel::ClickOnDeleteButton)},
    }};
    // Puts the four buttons at y 5.0, 2.6, 0.2 and -2.2.
    constexpr float kTopButtonY = 5.0f, kSpacing = 2.4f;
    for (int i = 0; i < 4; ++i) {
        const Entry& e = entries[static_cast<std::size_t>(i)];
        main->arrayOfButtons[static_cast<std::size_t>(i)] = BonusButton(
            row, e.name, {0, kTopButtonY - kSpacing * static_cast<float>(i), 0}, BattleArt(e.icon), 1.5f,
            e.click, &main->arrayOfButtonFrames[static_cast<std::size_t>(i)]);
    }
    // Comes to 0.2, level with the third button of the column.
    BuildResourcesPanel(row, main, kTopButtonY - 2 * kSpacing);
    // The two dialogs need the main panel to exist already, since each stores a link to it and is
    // stored in it.
    BuildUnitsPanel(panels, main);
    BuildChangeSidesPanel(panels, main);
    BuildCancelButtonIfTheSceneHasNone(names, panels);
    names->SandboxBattlePanel = row;
}

}  // namespace scene
