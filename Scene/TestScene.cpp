/*
 * Assembles a small playable scene in code: a camera, a field of ground and cloud meshes, tokens,
 * effects and a text panel. BuildTestScene creates the camera first, then a map holder that the
 * builders reach through g_map and hang their objects on, so panning or zooming that one object
 * moves them together. A single Rng is passed through the land, cloud and sprite builders in turn,
 * so their order decides what each one draws. Textures come from the art if it loads and are
 * otherwise painted once and registered under a placeholder path. After building, the Behaviour
 * classes do the work from Update and pointer events.
 */
#include "TestScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "Camera/CameraAspectScript.h"
#include "Camera/ScreenParameters.h"
#include "Data/FieldGeometry.h"
#include "ZPositions.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Noise.h"
#include "engine/core/Time.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using namespace engine;

namespace scene {
namespace {

constexpr int kLandCells = FieldGeometry::numberOfColumns;
// Both the art and the painted atlas are read on this grid. BuildLand takes its UV steps from it
// and also counts on four bands of six rows, so changing the row count means changing the band
// arithmetic too.
constexpr int kAtlasCols = 28, kAtlasRows = 24;
constexpr int kCloudCells = FieldGeometry::numberOfCloudColumns;

// The scene's own generator, so building it leaves the game's shared sequence alone.
struct Rng {
    // The state must never be zero: the shifts and xors would then return zero for ever. The fixed
    // seed gives the same sequence on each run.
    std::uint32_t s = 0x1234567u;
    std::uint32_t Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result lies in [0, 1)
    // and cannot round up to 1.
    float Value() { return static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24); }
    // The upper bound is exclusive: Range(5, 12) gives 5 to 11. An empty or reversed range returns
    // lo without advancing the generator.
    int Range(int lo, int hi) {
        return hi <= lo ? lo : lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo));
    }
};

// Clamps before scaling, so shades pushed above 1 by the painters stop at 255 instead of wrapping
// round; 0.5 becomes 128.
std::uint8_t U8(float v) {
    return static_cast<std::uint8_t>(std::lround(math::Clamp01(v) * 255));
}

// 28 x 24 tiles: rows from the bottom, each row a family of ground with its own hue, and within a
// row 28 variants of speckle.
std::shared_ptr<const Texture> LandAtlas(bool& placeholder) {
    // The flag tells BuildLand which layout it got, since the art and the painted atlas arrange
    // their rows differently. It has to be set on every path that returns a texture.
    if (auto t = Assets::LoadTexture("Textures/Land/LandAtlas")) {
        placeholder = false;
        return t;
    }
    placeholder = true;
    const std::string path = "Textures/Placeholder/LandAtlas";
    // A second call finds the texture registered by the first and skips the painting.
    if (auto t = Assets::LoadTexture(path)) return t;
    const int tile = 16;
    Image img(kAtlasCols * tile, kAtlasRows * tile);
    static const Color families[6] = {{0.36f, 0.55f, 0.25f, 1}, {0.42f, 0.60f, 0.28f, 1},
                                      {0.55f, 0.50f, 0.32f, 1}, {0.30f, 0.47f, 0.22f, 1},
                                      {0.62f, 0.56f, 0.40f, 1}, {0.25f, 0.42f, 0.55f, 1}};
    for (int row = 0; row < kAtlasRows; ++row)
        for (int col = 0; col < kAtlasCols; ++col) {
            // The six colours repeat up the 24 rows, so row 7 looks like row 1 in hue. BuildLand
            // picks only rows 0 to 5 when this atlas is in use.
            Color base = families[row % 6];
            for (int y = 0; y < tile; ++y)
                for (int x = 0; x < tile; ++x) {
                    int px = col * tile + x, py = row * tile + y;
                    // The offsets by column and row shift the noise from tile to tile so that
                    // variants differ. With n at 0.5 and no speck, k is 0.85 + 0.125 = 0.975; a
                    // speck adds 0.12 more.
                    float n = PerlinNoise(px * 0.35f + col * 7.1f, py * 0.35f + row * 3.3f);
                    float speck = PerlinNoise(px * 1.7f, py * 1.7f);
                    float k = 0.85f + 0.25f * n + (speck > 0.78f ? 0.12f : 0.f);
                    img.SetPixel(px, py, {U8(base.r * k), U8(base.g * k), U8(base.b * k), 255});
                }
        }
    Assets::RegisterTexture(path, std::move(img), 16);
    return Assets::LoadTexture(path);
}

// 7 x 3 tiles of 130 px: soft white cloud blobs.
std::shared_ptr<const Texture> CloudAtlas() {
    if (auto t = Assets::LoadTexture("Textures/Clouds/CloudAtlas")) return t;
    const std::string path = "Textures/Placeholder/CloudAtlas";
    if (auto t = Assets::LoadTexture(path)) return t;
    const int tile = 130;
    Image img(7 * tile, 3 * tile);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 7; ++col)
            for (int y = 0; y < tile; ++y)
                for (int x = 0; x < tile; ++x) {
                    int px = col * tile + x, py = row * tile + y;
                    float n = PerlinNoise(px * 0.03f + col * 5.f, py * 0.03f + row * 9.f);
                    // Noise around 0.5 gives 0.55, and the factor 0.8 spreads it: n = 1 gives 0.95
                    // and n = 0 gives 0.15. The pixel's alpha is then scaled by 0.92, so no cloud
                    // is fully opaque.
                    float a = math::Clamp01(0.55f + 0.8f * (n - 0.5f));
                    float shade = 0.9f + 0.1f * n;
                    img.SetPixel(px, py, {U8(shade), U8(shade), U8(shade * 1.02f), U8(a * 0.92f)});
                }
    Assets::RegisterTexture(path, std::move(img), 130);
    return Assets::LoadTexture(path);
}

// A round token with a dark rim, or a rounded square, tinted by the sprite renderer.
std::shared_ptr<const Sprite> ShapeSprite(const std::string& name, bool round) {
    const std::string path = "Textures/Placeholder/" + name;
    if (auto s = Assets::LoadSprite(path)) return s;
    const int n = 64;
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Takes the pixel's centre to the range -1 to 1, so the shape is symmetrical about the
            // middle of the image.
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            // The distance reaches 1 at the outline. The sixth-power norm gives the square its
            // rounded corners: at (0.95, 0.95) it is about 1.07, which is outside, while (0.95, 0)
            // is still inside.
            float d = round
                          ? std::sqrt(dx * dx + dy * dy)
                          : std::pow(std::pow(std::fabs(dx), 6.f) + std::pow(std::fabs(dy), 6.f), 1.f / 6.f);
            // One pixel is 2/64 in these units, and 1/32 * 64 * 0.5 = 1, so alpha climbs from
            // clear to solid over about one pixel and smooths the edge.
            float a = math::Clamp01((1.f - d) * n * 0.5f);
            float rim = d > 0.8f ? 0.45f : (0.85f + 0.15f * (1 - dy) * 0.5f);
            img.SetPixel(x, y, {U8(rim), U8(rim), U8(rim), U8(a)});
        }
    Assets::RegisterTexture(path, std::move(img), 64);
    return Assets::LoadSprite(path);
}

// A white bar with a soft lower edge, stretched across the screen.
std::shared_ptr<const Sprite> PanelSprite() {
    const std::string path = "Textures/Placeholder/Panel";
    if (auto s = Assets::LoadSprite(path)) return s;
    const int w = 16, h = 64;
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Alpha rises over the first six rows: 0 at y = 0, 0.5 at y = 3, solid from y = 6. The
            // columns are all alike, so stretching the bar sideways does not show.
            float a = math::Clamp01(y / 6.f);
            float shade = y < 4 ? 0.6f : 1.f;
            img.SetPixel(x, y, {U8(shade), U8(shade), U8(shade), U8(a)});
        }
    Assets::RegisterTexture(path, std::move(img), 16);
    return Assets::LoadSprite(path);
}

// Set by BuildTestScene before the first builder runs and cleared after the last one. A builder
// called outside that span would parent its objects to null.
GameObject* g_map = nullptr;  // the field's holder while the scene is built

// The position is local to the parent, so children of the map holder are placed in map units and
// scale with its zoom.
GameObject* Make(const std::string& name, Vec3 pos, GameObject* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(pos);
    return g;
}

// Drags the map holder with the pointer and zooms it about the view centre with the wheel or two
// fingers; the camera and the panels under it stay put.
class FieldControl : public Behaviour {
public:
    Ref<GameObject> map;
    // Records where the pointer and the map were at the press. Update works from this pair instead
    // of adding up per-frame steps, so a drag gathers no error.
    void OnPointerDown(const PointerEventData& e) override {
        dragging_ = true;
        start_ = e.screenPosition;
        if (GameObject* m = map.get()) mapStart_ = m->transform().position();
    }
    void OnPointerUp(const PointerEventData&) override { dragging_ = false; }
    void Update() override {
        GameObject* m = map.get();
        if (!m) return;
        float zoom = zoom_;
        if (Input::touchCount() >= 2) {
            float d = (Input::GetTouch(0).position - Input::GetTouch(1).position).Magnitude();
            // The first frame with two fingers only records the starting distance and zoom; later
            // frames scale from those. Starting at zoom 1 with fingers 200 pixels apart, 300
            // pixels gives 1.5.
            if (pinchStart_ <= 0) {
                pinchStart_ = d;
                zoomStart_ = zoom_;
            } else if (d > 1) {
                zoom = math::Clamp(zoomStart_ * d / pinchStart_, 0.5f, 4.f);
            }
            // A pinch ends the drag, so the finger left on the screen afterwards does not pull the
            // map until it is pressed again.
            dragging_ = false;
        } else {
            pinchStart_ = 0;
        }
        float wheel = Input::mouseScrollDelta().y;
        // The wheel multiplies, so equal turns feel alike at any zoom: from 1, a delta of 2 gives
        // 1.15 * 1.15 = 1.3225. It applies on top of a pinch made in the same frame.
        if (wheel != 0) zoom = math::Clamp(zoom * std::pow(1.15f, wheel), 0.5f, 4.f);
        Vec3 p = m->transform().position();
        if (zoom != zoom_) {
            // Scaling the position by the same ratio keeps the map point at the world origin in
            // place. With the map at x = 10 and zoom going from 1 to 2, x becomes 20, and local
            // point -10 is still at 0. The drag's starting position is scaled as well, so a drag
            // in progress does not fall back to the old scale.
            p = Vec3(p.xy() * (zoom / zoom_), p.z);
            mapStart_ = Vec3(mapStart_.xy() * (zoom / zoom_), mapStart_.z);
            zoom_ = zoom;
            m->transform().SetLocalScale({zoom_, zoom_, 1});
        }
        // Checking the button as well stops the movement if the release never reached OnPointerUp.
        if (dragging_ && Input::GetMouseButton(0)) {
            Vec2 d =
                (Input::mousePosition().xy() - start_) * ScreenParameters::numberOfWorldPointsInOnePixel();
            p = mapStart_ + Vec3(d, 0);
        }
        // The limit grows with the zoom because the scaled map does: what may be moved by 10 at
        // zoom 1 may be moved by 20 at zoom 2. It is applied on every frame, after both zooming
        // and dragging.
        float limit = FieldGeometry::halfWidth * zoom_;
        p.x = math::Clamp(p.x, -limit, limit);
        p.y = math::Clamp(p.y, -limit, limit);
        m->transform().SetPosition(p);
    }

private:
    bool dragging_ = false;
    Vec2 start_;
    Vec3 mapStart_;
    float zoom_ = 1, zoomStart_ = 1, pinchStart_ = 0;
};

// A token the pointer picks up and carries.
class DragSprite : public Behaviour {
public:
    void OnPointerDown(const PointerEventData& e) override {
        held_ = true;
        // Keeps the distance between the token's centre and the point that was pressed, so the
        // token does not jump to the pointer. Update adds it back in x and y and leaves z alone,
        // which keeps the token's depth.
        grab_ = transform().position() - e.worldPosition;
        if (auto* a = gameObject()->GetComponent<Animation>()) a->Play("Pulse");
    }
    void OnPointerUp(const PointerEventData&) override { held_ = false; }
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
    void Update() override {
        if (!held_) return;
        Camera* cam = Camera::main();
        if (!cam) return;
        Vec3 w = cam->ScreenToWorldPoint(Input::mousePosition());
        Vec3 p = transform().position();
        transform().SetPosition({w.x + grab_.x, w.y + grab_.y, p.z});
    }
    int clicks = 0;

private:
    bool held_ = false;
    Vec3 grab_;
};

// The zigzag flickers like a bolt.
class BoltFlicker : public Behaviour {
public:
    Vec2 from{-6, 2}, to{5, 6};
    void Update() override {
        auto* line = gameObject()->GetComponent<LineRenderer>();
        if (!line) return;
        // The timer starts at zero, so the first Update fills the line; after that it is redrawn
        // about every 0.08 seconds, whatever the frame rate, as long as frames are shorter than
        // that.
        timer_ -= Time::deltaTime;
        if (timer_ > 0) return;
        timer_ = 0.08f;
        line->points.clear();
        const int n = 24;
        Vec2 dir = to - from;
        // The direction turned by a quarter circle, so the offsets push points sideways and never
        // along the bolt.
        Vec2 normal = Vec2{-dir.y, dir.x}.Normalized();
        for (int i = 0; i <= n; ++i) {
            float t = static_cast<float>(i) / n;
            // The offset is at most 0.45 either way and tapers with the sine towards the ends. The
            // two end points are pinned to exactly from and to; halfway, at i = 12, the point lies
            // around (-0.5, 4).
            float off = (i == 0 || i == n) ? 0.f : (rng_.Value() - 0.5f) * 0.9f * std::sin(t * 3.14159f);
            Vec2 p = from + dir * t + normal * off;
            line->points.push_back({p.x, p.y, -1.f});
        }
    }

private:
    float timer_ = 0;
    Rng rng_;
};

// Starts the burst again every two seconds.
class BurstAgain : public Behaviour {
public:
    void Update() override {
        timer_ += Time::deltaTime;
        // The wait is longer than the system's duration of 1.5 seconds, which BuildEffects sets,
        // so emission ends before the next Play.
        if (timer_ < 2.f) return;
        timer_ = 0;
        if (auto* ps = gameObject()->GetComponent<ParticleSystem>()) ps->Play();
    }

private:
    float timer_ = 0;
};

// Makes one mesh with four vertices of its own per cell. Neighbours cannot share corners, because
// each cell takes its UVs from a different atlas tile.
void BuildLand(Rng& rng) {
    bool placeholder = true;
    auto atlas = LandAtlas(placeholder);
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.reserve(kLandCells * kLandCells * 4);
    mesh->uv.reserve(kLandCells * kLandCells * 4);
    mesh->triangles.reserve(kLandCells * kLandCells * 6);
    const float du = 1.f / kAtlasCols, dv = 1.f / kAtlasRows;
    for (int c = 0; c < kLandCells; ++c)
        for (int r = 0; r < kLandCells; ++r) {
            auto base = static_cast<std::int32_t>(mesh->vertices.size());
            float x = static_cast<float>(c), y = static_cast<float>(r);
            mesh->vertices.insert(mesh->vertices.end(),
                                  {{x, y, 0}, {x + 1, y, 0}, {x + 1, y + 1, 0}, {x, y + 1, 0}});
            // Clockwise as seen from the camera's side. The UVs further down follow the same
            // corner order as the vertices and must change with it.
            mesh->triangles.insert(mesh->triangles.end(),
                                   {base, base + 3, base + 2, base, base + 2, base + 1});
            // Regions of ground from noise, variants at random.
            float n = PerlinNoise(c * 0.07f, r * 0.07f);
            // Nearby cells get similar noise, so families form patches: n = 0.4 gives family 0 and
            // n = 0.7 family 2. Family 5 comes from a second, shifted noise and overrides the
            // first choice.
            int family = n < 0.35f ? 3 : n < 0.5f ? 0 : n < 0.62f ? 1 : n < 0.72f ? 2 : 4;
            if (PerlinNoise(c * 0.05f + 40.f, r * 0.05f + 40.f) > 0.74f) family = 5;
            int row = family, col = rng.Range(0, kAtlasCols);
            if (!placeholder) {
                // The art's atlas has four bands of six rows from the bottom (sand, grass, rock,
                // snow); the first columns are plain ground, the middle ones resources.
                int band = n < 0.3f ? 2 : n < 0.64f ? 1 : n < 0.76f ? 0 : 3;
                // Band 1 gives rows 6 to 11. These extra draws happen only with the art, so the
                // clouds and units built later come out differently from those with the painted
                // atlas.
                row = band * 6 + rng.Range(0, 6);
                float pick = rng.Value();
                // Columns 0, 1 and 14 get about 70, 15 and 10 percent of the cells, and columns 5
                // to 11 share the rest: a pick of 0.9 gives column 14.
                col = pick < 0.7f ? 0 : pick < 0.85f ? 1 : pick < 0.95f ? 14 : rng.Range(5, 12);
            }
            float u = col * du, v = row * dv;
            mesh->uv.insert(mesh->uv.end(), {{u, v}, {u + du, v}, {u + du, v + dv}, {u, v + dv}});
        }
    GameObject* land =
        Make("Land", {-FieldGeometry::halfWidth, -FieldGeometry::halfHeight, ZPositions::landZ}, g_map);
    auto* mr = land->AddComponent<MeshRenderer>();
    mr->mesh = mesh;
    mr->texture = atlas;
    // The cells' coordinates sit on tile borders: filtered sampling there (GL) would blend in the
    // neighbouring atlas tile as a thin line along every cell edge.
    mr->quadUvInsetTexels = 0.5f;
    auto* box = land->AddComponent<BoxCollider2D>();
    box->size = {145.6f, 145.6f};
    // The land's origin is its lower left corner, so the offset brings the box's centre to the
    // middle of the map. FieldControl is added to this object for its pointer events.
    box->offset = {FieldGeometry::halfWidth, FieldGeometry::halfHeight};
}

void BuildClouds(Rng& rng) {
    auto atlas = CloudAtlas();
    auto mesh = std::make_shared<Mesh>();
    const float tile = 4;
    // One texel of the painted atlas, which is 7 * 130 = 910 by 3 * 130 = 390 pixels. Pulling the
    // UVs in by that much keeps filtering off the next tile: column 2 runs from 261/910 to
    // 389/910.
    const float inU = 1.f / 910.f, inV = 1.f / 390.f;
    for (int c = 0; c < kCloudCells; ++c)
        for (int r = 0; r < kCloudCells; ++r) {
            auto base = static_cast<std::int32_t>(mesh->vertices.size());
            float x = c * tile, y = r * tile;
            mesh->vertices.insert(mesh->vertices.end(),
                                  {{x, y, 0}, {x + tile, y, 0}, {x + tile, y + tile, 0}, {x, y + tile, 0}});
            mesh->triangles.insert(mesh->triangles.end(),
                                   {base, base + 3, base + 2, base, base + 2, base + 1});
            int tc = rng.Range(0, 7), tr = rng.Range(0, 3);
            float uL = tc / 7.f + inU, uR = (tc + 1) / 7.f - inU, vB = tr / 3.f + inV,
                  vT = (tr + 1) / 3.f - inV;
            // Shifting the corner order turns the tile by quarter turns, so 21 tiles give 84 looks
            // and the repetition is harder to see.
            int rot = rng.Range(0, 4);
            Vec2 q[4] = {{uL, vB}, {uR, vB}, {uR, vT}, {uL, vT}};
            for (int k = 0; k < 4; ++k) mesh->uv.push_back(q[(k + rot) % 4]);
            // Clouds cover the upper part of the field; the cells below are cleared.
            // Clouds cover the upper part of the field and thin out towards its edge.
            for (std::size_t k = 0; k < 4; ++k) {
                const Vec3& v = mesh->vertices[static_cast<std::size_t>(base) + k];
                // Noise along x makes the border wavy. Where it is 0.5 the edge sits at y = 62, so
                // a vertex at 64 gets alpha 0.4 and one at 68 is solid; heights are in the mesh's
                // own units, from the field's bottom.
                float edge = 62.f + 8.f * (PerlinNoise(v.x * 0.08f, 3.f) - 0.5f);
                mesh->colors.push_back({1, 1, 1, math::Clamp01((v.y - edge) / 5.f)});
            }
        }
    GameObject* clouds =
        Make("Clouds", {-FieldGeometry::halfWidth, -FieldGeometry::halfHeight, ZPositions::clouds}, g_map);
    auto* mr = clouds->AddComponent<MeshRenderer>();
    mr->mesh = mesh;
    mr->texture = atlas;
}

void BuildSprites(Rng& rng) {
    auto disc = ShapeSprite("Disc", true);
    auto square = ShapeSprite("Square", false);
    const Color ant{0.93f, 0.42f, 0.18f, 1}, robot{0.25f, 0.62f, 0.95f, 1};
    // Two bases.
    for (int i = 0; i < 2; ++i) {
        GameObject* b = Make(i == 0 ? "AntBase" : "RobotBase",
                             {i == 0 ? -4.f : 4.f, i == 0 ? -8.f : 3.f, ZPositions::baseZ}, g_map);
        b->transform().SetLocalScale({2.f, 2.f, 1});
        b->AddComponent<SpriteRenderer>()->sprite = square;
        b->GetComponent<SpriteRenderer>()->color = i == 0 ? ant : robot;
    }
    // Units around them, turned and some mirrored.
    for (int i = 0; i < 18; ++i) {
        bool antSide = i % 2 == 0;
        Vec2 c = antSide ? Vec2{-4, -8} : Vec2{4, 3};
        // A random angle and a distance of 2 to 4.5 units place each unit in a ring around its
        // side's base.
        float a = rng.Value() * 6.283f, d = 2.f + rng.Value() * 2.5f;
        GameObject* u =
            Make("Unit", {c.x + std::cos(a) * d, c.y + std::sin(a) * d, antSide ? 0.f : -1.f}, g_map);
        float s = 0.5f + rng.Value() * 0.3f;
        // A negative x scale mirrors every third unit.
        u->transform().SetLocalScale({(i % 3 == 0) ? -s : s, s, 1});
        u->transform().SetLocalEulerAngles({0, 0, rng.Value() * 360.f});
        auto* sr = u->AddComponent<SpriteRenderer>();
        sr->sprite = (i % 4 == 1) ? square : disc;
        sr->color = antSide ? ant : robot;
    }
    // Cloud puffs from the art when present.
    for (int i = 0; i < 6; ++i) {
        auto puff = Assets::LoadSprite("Textures/Clouds/CloudParticles/CloudParticle_" + std::to_string(i));
        // Stops at the first sprite that does not load, so the numbered puffs must run from 0
        // without gaps to be shown.
        if (!puff) break;
        GameObject* p = Make("Puff", {-6.f + i * 2.4f, 9.5f, ZPositions::clouds - 0.1f}, g_map);
        auto* sr = p->AddComponent<SpriteRenderer>();
        sr->sprite = puff;
        sr->color = {1, 1, 1, 0.85f};
    }
    // The token to drag, with a pulse clip played when picked up.
    GameObject* token = Make("DragMe", {0, -2, -2}, g_map);
    token->transform().SetLocalScale({1.3f, 1.3f, 1});
    auto* sr = token->AddComponent<SpriteRenderer>();
    sr->sprite = disc;
    sr->color = {0.98f, 0.85f, 0.2f, 1};
    token->AddComponent<CircleCollider2D>()->radius = 0.5f;
    token->AddComponent<DragSprite>();
    auto pulse = std::make_shared<AnimationClip>();
    pulse->name = "Pulse";
    pulse->length = 0.3f;
    // The keys hold absolute scales, not factors, so the first and last must equal the token's own
    // 1.3 set above; otherwise it would jump when picked up and stay at the wrong size. The empty
    // path targets the object that carries the Animation.
    pulse->Key("", AnimatedProperty::ScaleX, 0, 1.3f)
        .Key("", AnimatedProperty::ScaleX, 0.15f, 1.6f)
        .Key("", AnimatedProperty::ScaleX, 0.3f, 1.3f);
    pulse->Key("", AnimatedProperty::ScaleY, 0, 1.3f)
        .Key("", AnimatedProperty::ScaleY, 0.15f, 1.6f)
        .Key("", AnimatedProperty::ScaleY, 0.3f, 1.3f);
    token->AddComponent<Animation>()->AddClip(pulse);
}

void BuildEffects() {
    GameObject* bolt = Make("Bolt", {0, 0, 0}, g_map);
    auto* line = bolt->AddComponent<LineRenderer>();
    line->useWorldSpace = false;  // moves and zooms with the map
    line->startWidth = 0.25f;
    line->endWidth = 0.05f;
    line->color = {0.75f, 0.9f, 1.f, 0.95f};
    line->endColor = {0.45f, 0.6f, 1.f, 0.6f};
    line->useEndColor = true;
    bolt->AddComponent<BoltFlicker>();

    GameObject* fx = Make("Burst", {4, 3, -3}, g_map);
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->duration = 1.5f;
    ps->bursts = {{0.f, 60}};
    ps->rateOverTime = 20;
    ps->startLifetimeMin = 0.6f;
    ps->startLifetimeMax = 1.4f;
    ps->startSpeedMin = 1.5f;
    ps->startSpeedMax = 4.f;
    ps->startSizeMin = 0.4f;
    ps->startSizeMax = 0.9f;
    ps->sizeAtEnd = 0.3f;
    ps->startColor = {1.f, 0.75f, 0.3f, 1};
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.colorKeys = {
        {0.f, Color::White()}, {0.4f, {1.f, 0.55f, 0.2f, 1}}, {1.f, {0.6f, 0.2f, 0.1f, 1}}};
    ps->colorOverLifetime.alphaKeys = {{0.f, 1.f}, {0.8f, 1.f}, {1.f, 0.f}};
    // Sparks stay where they were thrown on the map, and follow its panning and zoom.
    ps->simulationSpace = ParticleSystem::SimulationSpace::Custom;
    ps->customSimulationSpace = g_map;
    fx->AddComponent<BurstAgain>();
}

TextLabel* Label(GameObject* parent, const std::string& text, Vec3 pos, float em, Color color,
                 TextAnchor anchor) {
    GameObject* g = Make("Label", pos, parent);
    auto* t = g->AddComponent<TextLabel>();
    t->text = text;
    // Size is expressed through the font size while characterSize stays fixed: 0.42 becomes 42.
    // Rounding matters, as a product just below a whole number would otherwise lose a step.
    t->fontSize = static_cast<int>(std::lround(em * 100));
    t->characterSize = 0.1f;
    t->color = color;
    t->anchor = anchor;
    t->alignment = anchor == TextAnchor::UpperLeft || anchor == TextAnchor::MiddleLeft
                       ? TextAlignment::Left
                       : TextAlignment::Center;
    return t;
}

// A panel at the top of the safe area that follows the camera.
void BuildPanel(GameObject* cameraObject) {
    float top = ScreenParameters::distanceFromTheCenterOfTheScreenToTheTopOfSafeAreaInWorldPoints();
    float side = ScreenParameters::distanceFromTheCenterOfTheScreenToTheRightOrLeftBorder();
    // The added 100 cancels the holder's z of -100 and puts the panel at topPanelZ in the world.
    // The sprite is 4 units high, scaled by 0.8 to 3.2, so a centre 1.6 below the top lines its
    // upper edge up with the safe area.
    GameObject* panel = Make("TopPanel", {0, top - 1.6f, 100 + ZPositions::topPanelZ}, cameraObject);
    panel->transform().SetLocalScale({side * 2, 0.8f, 1});  // the sprite is 1 x 4 units
    auto* bg = panel->AddComponent<SpriteRenderer>();
    bg->sprite = PanelSprite();
    bg->color = {0.06f, 0.08f, 0.12f, 0.72f};
    panel->AddComponent<BoxCollider2D>();

    // A separate object, not a child of the panel, whose uneven scale would stretch the letters.
    // It sits 0.1 nearer the camera so the texts are in front of the bar.
    GameObject* texts = Make("TopTexts", {0, top - 1.6f, 100 + ZPositions::topPanelZ - 0.1f}, cameraObject);
    auto* title = Label(texts, "Quorvex — test scene v." + Platform::Version(), {-side + 0.5f, 1.35f, 0},
                        0.6f, {1.f, 0.98f, 0.73f, 1}, TextAnchor::UpperLeft);
    title->outlineColor = {0, 0, 0, 0.9f};
    Label(texts, "Привет, мир! Энергия: 250", {-side + 0.5f, -0.05f, 0}, 0.5f, Color::White(),
          TextAnchor::MiddleLeft);
    Label(texts, "你好，世界 · 能量 250 · 한국어 · 日本語", {-side + 0.5f, -0.9f, 0}, 0.5f,
          {0.8f, 0.95f, 1.f, 1}, TextAnchor::MiddleLeft);

    // Hangs on the map, so it pans and zooms with the field; the hint below has no parent and
    // stays put. This is why BuildPanel too must run while g_map is set.
    auto* damage = Label(g_map, "-25", {4.f, 5.f, ZPositions::damageTexts}, 0.8f, {1.f, 0.3f, 0.25f, 1},
                         TextAnchor::MiddleCenter);
    damage->outlineColor = Color::Black();
    auto* hint =
        Label(nullptr, "Drag the yellow token · drag the field · wheel zooms\nTürkçe: ığüşöç İstanbul",
              {0, -11.f, ZPositions::damageTexts}, 0.42f, {1, 1, 1, 0.9f}, TextAnchor::MiddleCenter);
    hint->outlineColor = {0, 0, 0, 0.8f};
    hint->lineSpacing = 1.1f;
}

}  // namespace

void BuildTestScene() {
    Rng rng;
    GameObject* holder = Make("CameraHolder", {0, 0, -100});
    GameObject* camObj = Make("Main Camera", {0, 0, 0}, holder);
    auto* cam = camObj->AddComponent<Camera>();
    cam->backgroundColor = {0.1f, 0.12f, 0.1f, 1};
    auto* aspect = camObj->AddComponent<CameraAspectScript>();
    aspect->camera1 = cam;
    aspect->cameraHolderTransform = holder;
    // Done before BuildPanel, which reads the screen's distances in world points to place its
    // objects.
    aspect->SetCorrectCameraSize();

    g_map = Make("MapHolder", {0, 0, 0});
    BuildLand(rng);
    BuildClouds(rng);
    BuildSprites(rng);
    BuildEffects();
    BuildPanel(camObj);

    // Finds the land by the name BuildLand gives it, so renaming it there would leave the field
    // without dragging and zooming.
    for (Transform* ch : g_map->transform().children())
        if (ch->gameObject()->name() == "Land") ch->gameObject()->AddComponent<FieldControl>()->map = g_map;
    g_map = nullptr;
}

}  // namespace scene
