/*
 * Draws small scenes into a 200 x 200 picture without a window and checks the colour of chosen
 * pixels, then steps animations and particles frame by frame and checks their state. The fixture
 * sets the screen size and a camera, Solid and Square make textures and sprites, Picture renders
 * whatever exists at that moment, and At turns a world position into a pixel of the result. Check
 * points are kept away from edges, so filtering and rounding do not decide a test.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipArea.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using namespace engine;

namespace {

constexpr Rgba8 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255},
    kYellow{255, 255, 0, 255};
// Matches the black the fixture gives its camera, so a pixel that nothing covers compares equal to
// it.
constexpr Rgba8 kBackground{0, 0, 0, 255};

// orthographicSize is half the height of the view, so the picture shows -10 to 10 in both
// directions around the camera at (0, 0). At has this scale and centre written into it, so a test
// that moves the camera or resizes the screen cannot use it as it stands.
class RenderTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Screen::SetSize(200, 200);
        GameObject* g = GameObject::Create("Camera");
        g->transform().SetPosition({0, 0, -100});
        camera = g->AddComponent<Camera>();
        camera->orthographicSize = 10;  // 10 pixels per unit on a 200 x 200 picture
        camera->backgroundColor = Color::Black();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        // The screen size is shared by the whole process, and both SetUp and the tests change it.
        Screen::SetSize(540, 960);
    }
    // A solid texture of w x h pixels, rows listed from the bottom.
    // Each listed pixel becomes a block of 8 x 8 so that filtering stays inside the blocks.
    static std::shared_ptr<const Texture> Solid(const std::string& path,
                                                std::vector<std::vector<Rgba8>> rowsFromBottom) {
        // The width comes from the first row, so there must be at least one row, and the others
        // must be no shorter. One row {red, blue} makes a texture of 16 x 8 with red in columns 0
        // to 7 and blue in 8 to 15.
        int h = static_cast<int>(rowsFromBottom.size()), w = static_cast<int>(rowsFromBottom[0].size());
        Image img(w * 8, h * 8);
        for (int y = 0; y < h * 8; ++y)
            for (int x = 0; x < w * 8; ++x) img.SetPixel(x, y, rowsFromBottom[y / 8][x / 8]);
        Assets::RegisterTexture(path, std::move(img), 1);
        return Assets::LoadTexture(path);
    }
    // A sprite of size units square (texture pixels per unit chosen to fit).
    static SpriteRenderer* Square(const char* name, Vec3 pos, float size, Rgba8 c) {
        // The name is also the texture's path, so squares of different colours in one test need
        // different names.
        std::string path = std::string("Test/") + name;
        Image img(4, 4, c);
        // Four texture pixels must span size units: for size 6 that is 0.667 pixels a unit, and 4
        // / 0.667 = 6.
        Assets::RegisterTexture(path, std::move(img), 4.f / size);
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(pos);
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->sprite = Assets::LoadSprite(path);
        return sr;
    }
    static Image Picture() {
        // ASSERT_TRUE would not compile here, because it returns without a value. EXPECT_TRUE
        // records the failure, and the blank picture returned instead keeps the caller from
        // reading an empty result.
        auto img = Backend::RenderOffscreen(200, 200);
        EXPECT_TRUE(img);
        return img ? *img : Image(200, 200);
    }
    // Screen pixel of a world point (pixel centres, y from the bottom).
    static Rgba8 At(const Image& img, float wx, float wy) {
        // The world point (-2.5, 5.5) lands on pixel (75, 155). Points must lie from -10 up to but
        // not including 10, or the pixel falls outside the picture.
        return img.GetPixel(static_cast<int>(std::floor(100 + wx * 10)),
                            static_cast<int>(std::floor(100 + wy * 10)));
    }
    Camera* camera = nullptr;
};

TEST_F(RenderTest, ScreenToWorldAndBackAgain) {
    struct Case {
        int w, h;
        Vec3 camPos;
        float size;
    } cases[] = {{200, 200, {0, 0, -100}, 10},
                 {1080, 1920, {12.5f, -30, -100}, 14.2222f},
                 {1950, 900, {-3, 4, -50}, 3}};
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        camera->transform().SetPosition(c.camPos);
        camera->orthographicSize = c.size;
        // Two opposite corners and a point with a fraction. On the 200 x 200 screen that last
        // point, at y = 301, lies above the top edge, so the conversion must not clamp to the
        // screen.
        for (Vec3 px : {Vec3{0, 0, 0}, Vec3{static_cast<float>(c.w), static_cast<float>(c.h), 0},
                        Vec3{17.5f, 301, 0}}) {
            Vec3 w = camera->ScreenToWorldPoint(px);
            // A screen z of 0 means the camera's own plane, not the plane z = 0 where sprites
            // usually stand.
            EXPECT_FLOAT_EQ(w.z, c.camPos.z);
            Vec3 back = camera->WorldToScreenPoint(w);
            EXPECT_NEAR(back.x, px.x, 1e-2f);
            EXPECT_NEAR(back.y, px.y, 1e-2f);
        }
        // The screen's centre is the camera; its top edge is orthographicSize above.
        Vec3 centre = camera->ScreenToWorldPoint({c.w * 0.5f, c.h * 0.5f, 0});
        EXPECT_NEAR(centre.x, c.camPos.x, 1e-4f);
        Vec3 top = camera->ScreenToWorldPoint({c.w * 0.5f, static_cast<float>(c.h), 0});
        EXPECT_NEAR(top.y - c.camPos.y, c.size, 1e-3f);
    }
}

TEST_F(RenderTest, SmallerZIsInFrontWhateverTheCreationOrder) {
    Square("Red", {0, 0, 0}, 6, kRed);        // first
    Square("Blue", {2, 0, -1}, 6, kBlue);     // nearer
    Square("Green", {-2, 0, 2}, 6, kGreen);   // made last, furthest
    Square("Yellow", {0, 4, 0}, 4, kYellow);  // same z as red, made later: in front of it
    Image img = Picture();
    // Red covers -3 to 3 both ways, blue x from -1 to 5 and green x from -5 to 1, both with y from
    // -3 to 3, and yellow x from -2 to 2 with y from 2 to 6. Green, made after red and blue, must
    // still lie behind them.
    EXPECT_EQ(At(img, 0.5f, 0.5f), kBlue);     // red, blue and green overlap
    EXPECT_EQ(At(img, -1.5f, -2.5f), kRed);    // red over green
    EXPECT_EQ(At(img, -4.5f, -2.5f), kGreen);  // only green
    EXPECT_EQ(At(img, -1.5f, 2.5f), kYellow);  // yellow over red at equal z
    EXPECT_EQ(At(img, 8.5f, 8.5f), kBackground);
}

TEST_F(RenderTest, HigherRenderLayerDrawsOverNearerZ) {
    Square("Red", {0, 0, -5}, 6, kRed);
    SpriteRenderer* blue = Square("Blue", {0, 0, 5}, 6, kBlue);
    // By z alone red would cover blue, being 10 units nearer; only the layer can bring blue to the
    // front.
    blue->gameObject()->SetRenderLayer(1);
    EXPECT_EQ(At(Picture(), 0.5f, 0.5f), kBlue);
}

TEST_F(RenderTest, AClipAreaKeepsWhatLiesUnderItInsideItsScaledRectangle) {
    // A clip of 4 x 2 at (2, 1) scaled by 2: world x -2 to 6, y -1 to 3.
    GameObject* window = GameObject::Create("Window");
    window->transform().SetPosition({2, 1, 0});
    window->transform().SetLocalScale({2, 2, 1});
    auto* clip = window->AddComponent<ClipArea>();
    clip->size = {4, 2};
    SpriteRenderer* red = Square("Red", {2, 1, 0}, 10, kRed);
    // The red square must keep its place and size in the world under a parent scaled by 2: x from
    // -3 to 7, y from -4 to 6. The check at (-2.8, 5.8) further down relies on this.
    red->gameObject()->transform().SetParent(window);
    Square("Blue", {0, 0, 1}, 20, kBlue);          // behind, not clipped
    Square("Green", {6.5f, 3.5f, -1}, 2, kGreen);  // drawn after the clipped one, not clipped
    Image img = Picture();
    for (Vec2 in : {Vec2{-1.8f, -0.8f}, Vec2{5.8f, 0.5f}, Vec2{1.5f, 2.8f}})
        EXPECT_EQ(At(img, in.x, in.y), kRed) << in.x << "," << in.y;
    // Each point is 0.3 beyond one side of the clip but still within the red square, so blue can
    // only show there because red was cut.
    for (Vec2 out : {Vec2{-2.3f, 0}, Vec2{6.3f, 0}, Vec2{2, 3.3f}, Vec2{2, -1.3f}})
        EXPECT_EQ(At(img, out.x, out.y), kBlue) << out.x << "," << out.y;
    // These two points lie outside and inside the clip's rectangle. Green at both shows that
    // clipping ends with the window's own children and does not carry over to what is drawn next.
    EXPECT_EQ(At(img, 6.8f, 3.8f), kGreen);
    EXPECT_EQ(At(img, 5.6f, 2.6f), kGreen);

    // Switched off, it clips nothing; shrunk to nothing, nothing under it is drawn.
    clip->SetEnabled(false);
    img = Picture();
    EXPECT_EQ(At(img, -2.8f, 5.8f), kRed);
    clip->SetEnabled(true);
    clip->size = {0, 0};
    img = Picture();
    EXPECT_EQ(At(img, 2, 1), kBlue);
}

TEST_F(RenderTest, SpritesMirrorByFlipAndNegativeScaleAndTint) {
    auto tex = Solid("Test/LeftRed", {{kRed, kBlue}});  // left half red, right half blue
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = tex;
    sprite->rect = {0, 0, 16, 8};
    sprite->pixelsPerUnit = 2;  // 8 x 4 units
    auto make = [&](Vec3 pos, Vec3 scale, bool flip, Color tint) {
        GameObject* g = GameObject::Create("S");
        g->transform().SetPosition(pos);
        g->transform().SetLocalScale(scale);
        auto* sr = g->AddComponent<SpriteRenderer>();
        sr->sprite = sprite;
        sr->flipX = flip;
        sr->color = tint;
    };
    make({0, 5, 0}, {1, 1, 1}, false, Color::White());
    // A negative scale reverses the order of the quad's corners as well as mirroring it, so a
    // renderer that skipped back faces would draw nothing here.
    make({0, 0, 0}, {-1, 1, 1}, false, Color::White());
    make({0, -5, 0}, {1, 1, 1}, true, {1, 1, 1, 0.5f});
    Image img = Picture();
    EXPECT_EQ(At(img, -2.5f, 5.5f), kRed);
    EXPECT_EQ(At(img, 2.5f, 5.5f), kBlue);
    EXPECT_EQ(At(img, -2.5f, 0.5f), kBlue);
    EXPECT_EQ(At(img, 2.5f, 0.5f), kRed);
    // Half of 255 is 127.5, so the tolerance leaves room for rounding either way. The flip is what
    // puts blue on the left.
    Rgba8 half = At(img, -2.5f, -4.5f);  // blue at alpha 0.5 over black
    EXPECT_EQ(half.r, 0);
    EXPECT_NEAR(half.b, 128, 2);
}

TEST_F(RenderTest, MeshTextureCoordinatesGrowUpwardAndClampOutside) {
    auto tex = Solid("Test/BottomRedTopGreen", {{kRed}, {kGreen}});
    auto mesh = std::make_shared<Mesh>();
    // Left quad: the whole texture. Right quad: coordinates beyond the top edge take the top row.
    mesh->vertices = {{-10, -10, 0}, {0, -10, 0},  {0, 10, 0},  {-10, 10, 0},
                      {0, -10, 0},   {10, -10, 0}, {10, 10, 0}, {0, 10, 0}};
    // The second quad runs from v = 3 to 4. Near its bottom, at y = -8, v is 3.1: a repeating
    // texture would wrap that to 0.1 and show red, while clamping holds it at the green top row.
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 3}, {1, 3}, {1, 4}, {0, 4}};
    mesh->triangles = {0, 3, 2, 0, 2, 1, 4, 7, 6, 4, 6, 5};
    GameObject* g = GameObject::Create("Mesh");
    g->transform().SetPosition({0, 0, 1});
    auto* mr = g->AddComponent<MeshRenderer>();
    mr->mesh = mesh;
    mr->texture = tex;
    Image img = Picture();
    EXPECT_EQ(At(img, -5, -8), kRed);
    EXPECT_EQ(At(img, -5, 8), kGreen);
    EXPECT_EQ(At(img, 5, -8), kGreen);
    EXPECT_EQ(At(img, 5, 8), kGreen);
}

TEST_F(RenderTest, LinesAndLabelsDrawWhereTheySay) {
    GameObject* g = GameObject::Create("Line");
    auto* line = g->AddComponent<LineRenderer>();
    line->points = {{-8, -6, 0}, {8, -6, 0}};
    line->startWidth = line->endWidth = 1;
    line->color = {0, 1, 0, 1};
    GameObject* t = GameObject::Create("Label");
    t->transform().SetPosition({-8, 8, 0});
    auto* label = t->AddComponent<TextLabel>();
    label->text = "Hello 世界";
    label->fontSize = 300;
    label->characterSize = 0.1f;  // 3 units an em
    label->anchor = TextAnchor::UpperLeft;
    label->alignment = TextAlignment::Left;
    // UpperLeft puts the label's position at the top left corner of its bounds, so the left edge
    // is x = -8 and the top edge, b.y + b.h, is 8.
    RectF b = label->WorldBounds();
    EXPECT_FLOAT_EQ(b.x, -8);
    EXPECT_NEAR(b.y + b.h, 8, 1e-4f);
    EXPECT_GT(b.w, 3 * 4);  // at least four ems of text
    EXPECT_GT(b.h, 3 * 0.9f);

    Image img = Picture();
    // The line is 1 wide around y = -6, so it covers -6.5 to -5.5.
    EXPECT_EQ(At(img, 0.5f, -5.8f), kGreen);
    EXPECT_EQ(At(img, 0.5f, -4.2f), kBackground);
    int lit = 0, outside = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            Rgba8 p = img.GetPixel(x, y);
            // The green line has no red and drops out here, as do the faint pixels at glyph edges.
            if (p.r < 128 || p.g < 128) continue;  // white glyph pixels only
            // Goes the opposite way to At, taking the middle of the pixel: column 20 is (20.5 -
            // 100) / 10 = -7.95.
            float wx = (x + 0.5f - 100) / 10, wy = (y + 0.5f - 100) / 10;
            if (b.Contains({wx, wy}))
                ++lit;
            else
                ++outside;
        }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(outside, 0);
}

TEST_F(RenderTest, ALineRepeatsItsTextureEveryTileLengthOrStretchesItOnce) {
    // Red on the left half of the texture, blue on the right.
    auto tex = Solid("Test/RedBlue", {{kRed, kBlue}});
    GameObject* g = GameObject::Create("Path");
    auto* line = g->AddComponent<LineRenderer>();
    // The line is 16 units long. A tile length of 0 stretches the texture over all of it, so x = 1
    // is 9/16 along and blue. With tiles of 4, x = -3 is 5 units in, a quarter into the second
    // tile, and red. The pattern must run on through the middle point: x = 0.5 is 8.5 units in, an
    // eighth into the third tile.
    line->points = {{-8, 0, 0}, {0, 0, 0}, {8, 0, 0}};  // a bend-free point in the middle, on a cut
    line->startWidth = line->endWidth = 1;
    line->texture = tex;
    struct Case {
        float tile;
        float x;
        Rgba8 expected;
    } cases[] = {{0, -5, kRed}, {0, 1, kBlue},   {4, -7.5f, kRed}, {4, -5, kBlue},
                 {4, -3, kRed}, {4, 0.5f, kRed}, {4, 3, kBlue},    {4, 7.5f, kBlue}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tile) + " at " + std::to_string(c.x));
        line->textureTileLength = c.tile;
        EXPECT_EQ(At(Picture(), c.x, 0.05f), c.expected);
    }
}

// ---- animation and particles run headless ------------------------------------------------------

std::vector<std::string>* g_events = nullptr;
// The component is created without arguments, so it finds the test's list through g_events. The
// frame number is stored with the name, which lets the test check when an event came and not only
// that it did.
class EventListener : public Behaviour {
public:
    void OnAnimationEvent(const std::string& name) override {
        if (g_events) g_events->push_back(name + "@" + std::to_string(Time::frameCount));
    }
};

TEST_F(RenderTest, ClipsMoveTheObjectFireEventsAndCanRunWhilePaused) {
    std::vector<std::string> events;
    g_events = &events;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Slide";
    clip->length = 1;
    clip->Key("", AnimatedProperty::PositionX, 0, 0).Key("", AnimatedProperty::PositionX, 1, 10);
    clip->Key("Child", AnimatedProperty::Active, 0, 1).Key("Child", AnimatedProperty::Active, 0.5f, 0);
    clip->Event(0, "Begin").Event(0.5f, "Middle").Event(1, "End");
    GameObject* g = GameObject::Create("Animated");
    GameObject* child = GameObject::Create("Child", g);
    g->AddComponent<EventListener>();
    auto* anim = g->AddComponent<Animation>();
    anim->AddClip(clip);
    EXPECT_FALSE(anim->Play("Missing"));
    ASSERT_TRUE(anim->Play("Slide"));
    EXPECT_FLOAT_EQ(anim->length("Slide"), 1);
    const float dt = 1.f / 32;  // exact in binary, so event frames are exact
    // Eight frames of 1/32 s make 0.25 s, a quarter of the way from 0 to 10.
    Frames(8, dt);
    EXPECT_FLOAT_EQ(g->transform().localPosition().x, 2.5f);
    EXPECT_TRUE(child->activeSelf());
    Frames(8, dt);
    EXPECT_FALSE(child->activeSelf());
    // 36 frames in all, 1.125 s, so the clip has passed its end. The object must keep the last
    // key's value and not fall back to the start.
    Frames(20, dt);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(g->transform().localPosition().x, 10);
    // Middle, at 0.5 s, falls on frame 16 and End, at 1 s, on frame 32. Begin, at time 0, comes
    // with the first frame that is played.
    EXPECT_EQ(events, (std::vector<std::string>{"Begin@1", "Middle@16", "End@32"}));

    // Paused game: game-time playback stands still, real-time playback goes on.
    Time::SetTimeScale(0);
    // Playing again starts from the first key, so x goes from 10 back to 0 and stays there while
    // game time stands still.
    anim->Play("Slide");
    Frames(8, dt);
    EXPECT_FLOAT_EQ(g->transform().localPosition().x, 0);
    anim->useUnscaledTime = true;
    // The 8 paused frames must not be made up for: only the 8 after the switch count, which gives
    // 2.5 and not 5.
    Frames(8, dt);
    EXPECT_FLOAT_EQ(g->transform().localPosition().x, 2.5f);
    // The list is a local of this test, so the pointer must not outlive it.
    g_events = nullptr;
}

TEST_F(RenderTest, AnimatorFollowsTriggersAndKeepsItsPoseWhenDisabled) {
    auto idle = std::make_shared<AnimationClip>();
    idle->name = "Idle";
    idle->loop = true;
    idle->Key("", AnimatedProperty::ScaleX, 0, 1);
    auto grow = std::make_shared<AnimationClip>();
    grow->name = "Grow";
    grow->length = 0.5f;
    grow->Key("", AnimatedProperty::ScaleX, 0, 1).Key("", AnimatedProperty::ScaleX, 0.5f, 3);
    GameObject* g = GameObject::Create("A");
    auto* an = g->AddComponent<Animator>();
    an->AddState("Idle", idle);
    an->AddState("Grow", grow);
    an->AddTransition("", "Grow", "play");
    // No trigger is named here: Grow gives way to Idle once its clip has run out.
    an->AddExitTransition("Grow", "Idle");
    Frames(3);
    EXPECT_EQ(an->currentState(), "Idle");
    an->SetTrigger("play");
    Frames(8, 1.f / 32);  // 0.25 s into Grow: half way
    EXPECT_EQ(an->currentState(), "Grow");
    float reached = g->transform().localScale().x;
    EXPECT_FLOAT_EQ(reached, 2);
    an->SetEnabled(false);
    // 30 frames of 0.02 s make 0.6 s, more than the 0.25 s Grow has left. Had the animator gone
    // on, it would be back in Idle with a scale of 1.
    Frames(30, 0.02f);
    EXPECT_FLOAT_EQ(g->transform().localScale().x, reached);
    an->SetEnabled(true);
    Frames(30, 0.02f);
    EXPECT_EQ(an->currentState(), "Idle");
}

TEST_F(RenderTest, ParticleBurstLivesItsLifetimeAndRemovesItsObject) {
    GameObject* g = GameObject::Create("Fx");
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->duration = 0.2f;
    ps->bursts = {{0, 25}};
    // Equal limits take chance out of the lifetime, so all 25 particles end together.
    ps->startLifetimeMin = ps->startLifetimeMax = 0.5f;
    ps->startColor = {1, 0, 0, 1};
    ps->destroyWhenFinished = true;
    // The object is expected to destroy itself, after which g and ps must not be used. The Ref can
    // still be asked, and gives null once the object is gone.
    Ref<GameObject> ref(g);
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 25);
    EXPECT_EQ(ps->particles()[0].color, (Color{1, 0, 0, 1}));
    Frames(20);  // 0.35 s
    ASSERT_TRUE(ref.get());
    EXPECT_EQ(ps->particleCount(), 25);
    // Emission lasts 0.2 s and each particle 0.5 s, so at 0.35 s the system has stopped playing
    // while its particles are all alive. destroyWhenFinished must wait for those particles, not
    // just for the emission to end.
    EXPECT_FALSE(ps->isPlaying());
    Frames(15);  // past 0.5 s
    EXPECT_FALSE(ref.get());
}

}  // namespace
