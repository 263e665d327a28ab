/*
 * Builds a random jagged path between two points, draws it with a line renderer and an optional
 * glow, and lets it fade. DrawLightningFromHereToHere prepares points, a working copy and drift
 * directions, then sets animationShowing; Update runs the fade from there until the thickness is
 * nearly gone and the object destroys itself. The listOfPoints path stays as first generated,
 * while coordinatesArray is the copy that moves.
 */
#include "VFX/Lightning.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

using engine::Random;
using engine::Vec3;

namespace {
// Bounds the walk: with start equal to finish the average length is 0, no distance is below it,
// and the loop would not end.
constexpr int maximumNumberOfSteps = 100;

// A random unit direction in the field's plane.
Vec3 RandomFlatDirection() {
    float x = Random::value() - 0.5f;
    float y = Random::value() - 0.5f;
    return Vec3(x, y, 0).Normalized();
}
}  // namespace

void Lightning::Awake() {
    if (!lineRenderer.get()) lineRenderer = gameObject()->GetComponent<engine::LineRenderer>();
}

void Lightning::DrawLightningFromHereToHere(Vec3 start, Vec3 finish, int numberOfBreaksApprox) {
    startPoint = {start.x, start.y, zPosition};
    endPoint = {finish.x, finish.y, zPosition};
    animationTimer = 0;
    currentLineThickness = initialLineThickness;
    // The count divides the bolt's length later, so it has to be at least 1.
    if (numberOfBreaksApprox < 1) {
        engine::Log::Write("WARNING! lightning with " + std::to_string(numberOfBreaksApprox) +
                           " break points drawn with 1");
        numberOfBreaksApprox = 1;
    }
    approximateNumberOfBreakPoints = numberOfBreaksApprox;
    CreateLightningPointsList();
    CreatePointsArray();
    CreateShiftArray();
    ShowLineRenderer();
}

void Lightning::CreateLightningPointsList() {
    // A bolt drawn again starts from scratch.
    listOfPoints.clear();
    listOfPoints.push_back(startPoint);
    // A bolt 10 long with 5 breaks averages 2 per segment; the factor 0.5 to 1.5 below makes
    // segments 1 to 3 long.
    averageLineLength =
        Vec3::Distance(endPoint, startPoint) / static_cast<float>(approximateNumberOfBreakPoints);
    Vec3 p = startPoint;
    for (int step = 0; step < maximumNumberOfSteps; ++step) {
        Vec3 d = (endPoint - p).Normalized();
        Vec3 side = Random::value() < 0.5f ? Vec3(d.y, -d.x, 0) : Vec3(-d.y, d.x, 0);
        Vec3 diagonal = (d + side).Normalized();
        float w = Random::value();
        // w near 0 heads straight for the end, w near 1 turns almost 45 degrees to the chosen
        // side.
        Vec3 direction = (diagonal * w + d * (1 - w)).Normalized();
        float length = averageLineLength * (Random::value() + 0.5f);
        p += direction * length;
        listOfPoints.push_back({p.x, p.y, zPosition});
        // Stops within one average segment of the finish, so the last point lies near endPoint,
        // not on it.
        if (Vec3::Distance(p, endPoint) < averageLineLength) break;
    }
}

void Lightning::CreatePointsArray() {
    coordinatesArray = listOfPoints;
}

void Lightning::CreateShiftArray() {
    Vec3 common = RandomFlatDirection();
    shiftArray.assign(coordinatesArray.size(), Vec3{});
    for (Vec3& shift : shiftArray) {
        Vec3 own = RandomFlatDirection();
        float u = Random::value();
        // Blends a point's own direction with the common one: u at 0 keeps its own, u near 1
        // follows the bolt.
        shift = (own + (common - own) * u).Normalized();
    }
}

void Lightning::ShowLineRenderer() {
    ApplyPoints();
    ApplyWidth(currentLineThickness);
    animationShowing = true;
    if (engine::ParticleSystem* sparks = impactSparks.get()) {
        sparks->transform().SetPosition(endPoint);
        sparks->Play();
    }
}

void Lightning::Update() {
    if (!animationShowing) return;
    animationTimer += engine::Time::deltaTime;
    DecreaseLineThickness();
    if (!animationShowing) return;
    ShiftLinePoints();
}

void Lightning::DecreaseLineThickness() {
    // By default 0.25 per second, so the 1% limit of 0.0025 is reached after about 0.99 s.
    currentLineThickness -= initialLineThickness / timeForLineDisappearAnimation * engine::Time::deltaTime;
    if (currentLineThickness < 0.01f * initialLineThickness) {
        animationShowing = false;
        engine::Destroy(gameObject());
        return;
    }
    ApplyWidth(std::max(0.f, currentLineThickness));
}

void Lightning::ShiftLinePoints() {
    float speed = Vec3::Distance(endPoint, startPoint) / 15.f * engine::Time::deltaTime;
    // First and last points stay fixed. Writing i + 1 < size also keeps an empty array from
    // wrapping the unsigned size.
    for (std::size_t i = 1; i + 1 < coordinatesArray.size() && i < shiftArray.size(); ++i)
        coordinatesArray[i] += shiftArray[i] * speed;
    ApplyPoints();
}

void Lightning::ApplyPoints() {
    if (engine::LineRenderer* line = lineRenderer.get()) line->SetPositions(coordinatesArray);
    if (engine::LineRenderer* glow = glowLineRenderer.get()) {
        // A hair behind the core so the core draws on top.
        std::vector<Vec3> behind = coordinatesArray;
        for (Vec3& p : behind) p.z += 0.001f;
        glow->SetPositions(std::move(behind));
    }
}

void Lightning::ApplyWidth(float width) {
    if (engine::LineRenderer* line = lineRenderer.get()) {
        line->startWidth = width;
        line->endWidth = width;
    }
    if (engine::LineRenderer* glow = glowLineRenderer.get()) {
        // The halo flickers while the bolt lives: that is what makes it crackle.
        glow->startWidth = glow->endWidth = width * glowWidthFactor;
        float a = glowAlpha * (0.55f + 0.45f * Flicker());
        glow->color.a = a;
        glow->endColor.a = a;
    }
}

// A xorshift generator: a nonzero state stays nonzero, while 0 would stick at 0.
float Lightning::Flicker() {
    flickerState_ ^= flickerState_ << 13;
    flickerState_ ^= flickerState_ >> 17;
    flickerState_ ^= flickerState_ << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(flickerState_ >> 8) / static_cast<float>(1u << 24);
}
