/*
 * Runs the Box2D world and keeps it and the scene's nodes in step. Enabled bodies join the single
 * PhysicsWorld, which the physics phase advances in fixed steps. A step first takes up moved nodes
 * and stale shapes, then simulates, then writes awake dynamic bodies back to their nodes, and last
 * reports the contacts gathered meanwhile. A changed collider only marks the shape of the body
 * above it as stale, and the next step rebuilds it.
 */
#include "engine/physics/rigid_body.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace tt {

DEFINE_TYPE(RigidBody);

namespace {

constexpr Vec2 kEarthGravity{0, -9.81f};
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// With the game's time sped up, the world takes more steps a frame, never a longer one, but not without end.
constexpr int kMostStepsPerFrame = 4;
constexpr int kLayerCount = 16;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

/// The node's place and turn about the view's axis, as the world sees a body.
b2Transform PoseOf(const Node& node) {
  const Vec3 position = node.Position();
  return {{position.x, position.y}, b2Rot(Radians(node.Angles().z))};
}

// Above 0 when o, a, b turn anticlockwise, 0 when they lie on one line.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

/// The convex hull, anticlockwise, without points closer than the world can tell apart.
std::vector<Vec2> Hull(std::vector<Vec2> points) {
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < b2_linearSlop; };
  points.erase(std::unique(points.begin(), points.end(), same), points.end());
  if (points.size() < 3) return {};
  std::vector<Vec2> hull(2 * points.size());
  size_t k = 0;
  // Left to right along the lower side, dropping each corner that does not turn anticlockwise. For
  // the unit square, (0, 1) is dropped when (1, 0) comes, which leaves (0, 0), (1, 0), (1, 1).
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // Back along the upper side. `lower` keeps this pass from dropping corners of the first one. The
  // starting point is added a second time at the end, so the resize cuts it off.
  for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  hull.resize(k - 1);
  float twiceArea = 0;
  for (size_t i = 2; i < hull.size(); ++i) twiceArea += Cross(hull[0], hull[i - 1], hull[i]);
  if (twiceArea < b2_linearSlop * b2_linearSlop) return {};  // a sliver
  return hull;
}

}  // namespace

/// The one simulated world, and the bodies in it.
class PhysicsWorld final : public b2ContactListener {
 public:
  static PhysicsWorld& Get() {
    static PhysicsWorld& instance = *new PhysicsWorld;
    return instance;
  }

  void Join(RigidBody& rigidBody) {
    b2BodyDef definition;
    const b2Transform pose = PoseOf(rigidBody.node());
    definition.position = pose.p;
    definition.angle = pose.q.GetAngle();
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&rigidBody);
    rigidBody.body = world.CreateBody(&definition);
    // The fixtures wait for the next Prepare. The pose is already current, so its placement is
    // marked as seen.
    rigidBody.shapeDirty = true;
    rigidBody.placementSeen = rigidBody.node().PlacementVersion();
    rigidBody.activeIndex = bodies.size();
    bodies.push_back(&rigidBody);
  }

  void Leave(RigidBody& rigidBody) {
    // Box2D destroys the fixtures with the body. The null pointer then makes Velocity return 0 and
    // SetVelocity do nothing.
    world.DestroyBody(std::exchange(rigidBody.body, nullptr));
    RigidBody* last = bodies.back();
    last->activeIndex = rigidBody.activeIndex;
    bodies[rigidBody.activeIndex] = last;
    bodies.pop_back();
  }

  bool HasBodies() const { return !bodies.empty(); }
  int64_t StepsTaken() const { return stepsTaken; }
  int BodyCount() const { return world.GetBodyCount(); }
  Vec2 Gravity() const { return FromB2(world.GetGravity()); }
  void SetGravity(Vec2 gravity) { world.SetGravity(ToB2(gravity)); }

 private:
  struct Meeting {
    Ref<RigidBody> bodyA, bodyB;
    Ref<Collider> colliderA, colliderB;
    bool touchesTrigger = false;
  };

  PhysicsWorld() : world(ToB2(kEarthGravity)) {
    world.SetContactListener(this);
    World::On(Phase::Physics).Add(Forever(), [this] { Advance(); });
  }

  /// Takes the steps that this frame's game time owes, each exactly one step long.
  void Advance() {
    // Owed only while there is something to move, so that a first body does not start with a backlog.
    if (bodies.empty()) return;
    owed += Time::Delta();
    // A thousandth of a step, so that rounding in the sum does not put off a step that is due.
    constexpr float kTolerance = Time::kStep * 1e-3f;
    int steps = 0;
    for (; owed + kTolerance >= Time::kStep && steps < kMostStepsPerFrame; ++steps) {
      owed -= Time::kStep;
      StepOnce();
    }
    // Drops most of a backlog: with ten steps owed, four are taken and the six left over are cut
    // to one.
    if (steps == kMostStepsPerFrame) owed = std::min(owed, Time::kStep);
  }

  void StepOnce() {
    for (RigidBody* each : bodies) Prepare(*each);
    world.Step(Time::kStep, kVelocityIterations, kPositionIterations);
    ++stepsTaken;
    for (RigidBody* each : bodies) Follow(*each);
    // Comes after every node has followed its body, so handlers see the places that this step
    // produced.
    Tell();
  }

  /// Takes up what changed since the last step: a node moved by anything else, a shape to build.
  void Prepare(RigidBody& rigidBody) {
    b2Body& body = *rigidBody.body;
    Node& node = rigidBody.node();
    if (node.PlacementVersion() != rigidBody.placementSeen) {
      const b2Transform pose = PoseOf(node);
      body.SetTransform(pose.p, pose.q.GetAngle());
      // SetTransform leaves a sleeping body asleep, and Follow passes sleeping bodies by, so it is
      // woken to fall or be pushed from its new place.
      body.SetAwake(true);
      rigidBody.placementSeen = node.PlacementVersion();
    }
    // After the new pose, because AddShape works out fixture coordinates from the body's current
    // transform.
    if (std::exchange(rigidBody.shapeDirty, false)) BuildShape(rigidBody);
  }

  /// Puts a moving body's node where the body went.
  static void Follow(RigidBody& rigidBody) {
    const b2Body& body = *rigidBody.body;
    if (body.GetType() != b2_dynamicBody || !body.IsAwake()) return;
    Node& node = rigidBody.node();
    const Vec2 position = FromB2(body.GetPosition());
    node.SetPosition({position, node.Position().z});
    const Ref<Node> parent = node.Parent();
    const float parentTurn = parent ? parent->Angles().z : 0;
    Vec3 angles = node.LocalAngles();
    // The body's angle is a world angle: at 90 degrees under a parent turned by 30, the node's own
    // angle becomes 60.
    angles.z = Degrees(body.GetAngle()) - parentTurn;
    node.SetLocalAngles(angles);
    // Marks this move as the world's own; otherwise the next Prepare would take it for a move from
    // outside and set the body again.
    rigidBody.placementSeen = node.PlacementVersion();
  }

  void BuildShape(RigidBody& rigidBody) {
    b2Body& body = *rigidBody.body;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture;) {
      b2Fixture* next = fixture->GetNext();
      body.DestroyFixture(fixture);
      fixture = next;
    }
    // Type, gravity scale and the material values reach Box2D only in a rebuild, so a change to
    // those fields takes effect after RefreshShape.
    body.SetType(rigidBody.type == BodyType::Static ? b2_staticBody : b2_dynamicBody);
    body.SetGravityScale(rigidBody.gravityScale);
    AddShapesBelow(rigidBody, rigidBody.node());
    body.ResetMassData();
  }

  void AddShapesBelow(RigidBody& rigidBody, Node& node) {
    if (&node != &rigidBody.node() && node.Get<RigidBody>()) return;  // that one has its own
    for (const auto& component : node.Components()) {
      if (Collider* collider = Cast<Collider>(component.get()); collider && collider->IsActive()) {
        AddShape(rigidBody, *collider);
      }
    }
    for (Node* child : node.Children()) {
      if (child->ActiveSelf()) AddShapesBelow(rigidBody, *child);
    }
  }

  void AddShape(RigidBody& rigidBody, Collider& collider) {
    b2Body& body = *rigidBody.body;
    b2FixtureDef fixture;
    fixture.density = rigidBody.density;
    fixture.friction = rigidBody.friction;
    fixture.restitution = rigidBody.bounciness;
    fixture.isSensor = collider.isTrigger;
    // Layer 3 gives category 8, and excluding it gives mask 0xFFF7. Box2D lets two fixtures meet
    // only if each mask holds the other's category, so exclusion by one side is enough.
    fixture.filter.categoryBits = uint16_t(1u << std::clamp(rigidBody.layer, 0, kLayerCount - 1));
    fixture.filter.maskBits = uint16_t(~rigidBody.excludeLayers);
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    const b2Transform& pose = body.GetTransform();
    const auto local = [&](Vec2 world) { return b2MulT(pose, ToB2(world)); };

    if (const auto* circle = Cast<CircleCollider>(&collider)) {
      // The circle stays round here: radius 0.5 under scale (2, 1) becomes 1, while the collider's
      // own outline is squashed.
      const Vec3 scale = glm::abs(circle->node().WorldScale());
      b2CircleShape shape;
      shape.m_p = local(circle->node().ToWorld({circle->offset, 0}));
      shape.m_radius = circle->radius * std::max(scale.x, scale.y);
      if (shape.m_radius < b2_linearSlop) return;
      fixture.shape = &shape;
      body.CreateFixture(&fixture);
    } else if (Cast<EdgeCollider>(&collider)) {
      const std::span<const Vec2> points = collider.WorldPoints();
      for (size_t i = 1; i < points.size(); ++i) {
        if (glm::distance(points[i - 1], points[i]) < b2_linearSlop) continue;
        b2EdgeShape shape;
        shape.SetTwoSided(local(points[i - 1]), local(points[i]));
        fixture.shape = &shape;
        body.CreateFixture(&fixture);
      }
    } else {
      std::vector<Vec2> corners;
      // Solid shapes must be convex in Box2D, so a polygon with a notch is simulated with the
      // notch filled; point and ray questions still use the outline as given.
      for (Vec2 point : collider.WorldPoints()) corners.push_back(FromB2(local(point)));
      const std::vector<Vec2> hull = Hull(std::move(corners));
      if (hull.empty()) return;  // flat: nothing to meet
      // The world takes at most eight corners to a shape, so a larger hull is cut into a fan of pieces.
      for (size_t first = 1; first + 1 < hull.size(); first += b2_maxPolygonVertices - 2) {
        // Each piece starts at corner 0 and shares one more corner with the next. With eight to a
        // piece, a hull of twelve gives 0, 1 to 7 and then 0, 7 to 11.
        b2Vec2 piece[b2_maxPolygonVertices] = {ToB2(hull[0])};
        int count = 1;
        for (size_t i = first; i < hull.size() && count < b2_maxPolygonVertices; ++i) piece[count++] = ToB2(hull[i]);
        b2PolygonShape shape;
        shape.Set(piece, count);
        fixture.shape = &shape;
        body.CreateFixture(&fixture);
      }
    }
  }

  void BeginContact(b2Contact* contact) override {
    b2Fixture& a = *contact->GetFixtureA();
    b2Fixture& b = *contact->GetFixtureB();
    // Runs inside world.Step, while the world is locked against changes, so the meeting is only
    // noted down for Tell.
    meetings.push_back({reinterpret_cast<RigidBody*>(a.GetBody()->GetUserData().pointer),
                        reinterpret_cast<RigidBody*>(b.GetBody()->GetUserData().pointer),
                        reinterpret_cast<Collider*>(a.GetUserData().pointer),
                        reinterpret_cast<Collider*>(b.GetUserData().pointer), a.IsSensor() || b.IsSensor()});
  }

  /// After the step, when the world may be changed again: each body hears of the meeting in turn.
  void Tell() {
    std::swap(meetings, telling);
    for (const Meeting& meeting : telling) {
      TellOne(meeting.bodyA, {meeting.colliderA, meeting.colliderB, meeting.touchesTrigger});
      TellOne(meeting.bodyB, {meeting.colliderB, meeting.colliderA, meeting.touchesTrigger});
    }
    telling.clear();
  }

  static void TellOne(const Ref<RigidBody>& rigidBody, const Contact& contact) {
    // Asked again before each call, since an earlier handler may have disabled or destroyed any of
    // these.
    if (rigidBody && rigidBody->IsActive() && contact.own && contact.other) rigidBody->onContact(contact);
  }

  b2World world;
  std::vector<RigidBody*> bodies;
  std::vector<Meeting> meetings, telling;
  float owed = 0;
  int64_t stepsTaken = 0;
};

Vec2 RigidBody::Velocity() const { return body ? FromB2(body->GetLinearVelocity()) : Vec2(0); }

// Without a body, as while the component is disabled, the speed is dropped and not kept for later.
void RigidBody::SetVelocity(Vec2 velocity) {
  if (body) body->SetLinearVelocity(ToB2(velocity));
}

bool RigidBody::IsAsleep() const { return body && !body->IsAwake(); }

void RigidBody::RefreshShape() { shapeDirty = true; }

void RigidBody::OnEnable() { PhysicsWorld::Get().Join(*this); }

void RigidBody::OnDisable() { PhysicsWorld::Get().Leave(*this); }

namespace detail {

void RefreshBodyOf(const Collider& collider) {
  // Nothing is lost without bodies: Join marks each new body's shape as stale.
  if (!PhysicsWorld::Get().HasBodies()) return;
  if (const Ref<RigidBody> body = collider.node().GetAbove<RigidBody>()) body->RefreshShape();
}

}  // namespace detail

Vec2 Physics::Gravity() { return PhysicsWorld::Get().Gravity(); }

void Physics::SetGravity(Vec2 gravity) { PhysicsWorld::Get().SetGravity(gravity); }

int64_t Physics::StepsTaken() { return PhysicsWorld::Get().StepsTaken(); }

int Physics::BodyCount() { return PhysicsWorld::Get().BodyCount(); }

}  // namespace tt
