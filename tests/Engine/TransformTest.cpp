/*
 * Checks the transform tree: local values combined through parents into world values and back,
 * points transformed in bulk, and changes of parent and of sibling order. The tests set local
 * values on a small chain of objects and compare what the world getters give, then write world
 * values and look at the local result. The last test covers quaternions alone, whose order of
 * turns the others build on.
 */
#include "TestWorld.h"

#include <array>
#include <cstring>

using engine::Quaternion;
using engine::Vector3;

namespace
{
// Turning through sines and cosines leaves small rounding errors, so the components are compared
// with a tolerance.
void ExpectNear(Vector3 a, Vector3 b)
{
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

TEST_F(WorldTest, WorldValuesComposeThroughParents)
{
    engine::Object* p = world.CreateObject("p");
    engine::Object* c = world.CreateObject("c", p);
    auto& pt = p->GetTransform();
    auto& ct = c->GetTransform();
    pt.SetLocalPosition({10, 0, 0});
    pt.SetLocalRotation(Quaternion::Euler(0, 0, 90));
    pt.SetLocalScale({2, 2, 2});
    ct.SetLocalPosition({1, 0, 0});
    // scaled by 2, turned 90 degrees about z, moved by 10
    ExpectNear(ct.GetPosition(), {10, 2, 0});
    ExpectNear(ct.GetLossyScale(), {2, 2, 2});
    ExpectNear(pt.InverseTransformPoint(ct.GetPosition()), {1, 0, 0});
    // This is the parent's own world position, so the child's local offset must come out as zero.
    ct.SetPosition({10, 0, 0});
    ExpectNear(ct.GetLocalPosition(), {0, 0, 0});
    // The parent is turned by 90 degrees, so the child needs a local turn of -90 to stand straight
    // in the world. The check turns a vector rather than comparing quaternions, since q and -q are
    // the same rotation.
    ct.SetRotation(Quaternion::Identity());
    ExpectNear(ct.GetRotation() * Vector3{1, 0, 0}, {1, 0, 0});
}

// Widgets' corners go up their parents in one walk; what is drawn must land on
// the same pixels as each point taken up alone, so the values are the same to the bit.
TEST_F(WorldTest, PointsTakenUpTogetherAreEachAsTakenUpAlone)
{
    engine::Object* top = world.CreateObject("top");
    engine::Object* mid = world.CreateObject("mid", top);
    engine::Object* leaf = world.CreateObject("leaf", mid);
    // Fractions that floats cannot hold exactly, uneven and negative scales and a turn about three
    // axes make the result depend on the order of operations, so a different order would likely
    // show in the last bits.
    top->GetTransform().SetLocalPosition({0.1f, -3.7f, 2});
    top->GetTransform().SetLocalScale({0.75f, 1.3f, 1});
    mid->GetTransform().SetLocalRotation(Quaternion::Euler(10, 20, 33.3f));
    mid->GetTransform().SetLocalPosition({-17.25f, 0.3f, 0});
    leaf->GetTransform().SetLocalScale({-1.1f, 0.9f, 2.5f});
    leaf->GetTransform().SetLocalPosition({1.0f / 3, 5, -1});
    std::array<Vector3, 5> points{Vector3{0, 0, 0}, Vector3{-31.5f, 12.25f, 0}, Vector3{1e-3f, -7, 4},
                                  Vector3{1000, 1000, 0}, Vector3{-0.0f, 0.5f, -0.5f}};
    for (engine::Object* o : {top, mid, leaf})
    {
        // TransformPoints overwrites its input, so each object starts from a fresh copy.
        std::array<Vector3, 5> together = points;
        o->GetTransform().TransformPoints(together);
        for (size_t i = 0; i < points.size(); ++i)
        {
            const Vector3 alone = o->GetTransform().TransformPoint(points[i]);
            // Comparing bytes also tells -0 from 0, which == treats as equal.
            EXPECT_EQ(std::memcmp(&alone, &together[i], sizeof(Vector3)), 0) << o->GetName() << " " << i;
        }
    }
}

TEST_F(WorldTest, ReparentingKeepsWorldPlacementUnlessAskedNotTo)
{
    engine::Object* a = world.CreateObject("a");
    engine::Object* b = world.CreateObject("b");
    engine::Object* c = world.CreateObject("c");
    a->GetTransform().SetLocalPosition({5, 5, 0});
    c->GetTransform().SetLocalPosition({1, 2, 3});
    // Keeping the world position (1, 2, 3) under a parent at (5, 5, 0) means a local position of
    // (-4, -3, 3).
    c->GetTransform().SetParent(&a->GetTransform());
    ExpectNear(c->GetTransform().GetPosition(), {1, 2, 3});
    ExpectNear(c->GetTransform().GetLocalPosition(), {-4, -3, 3});
    // With false the local values stay as they are and the world position may change.
    c->GetTransform().SetParent(&b->GetTransform(), false);
    ExpectNear(c->GetTransform().GetLocalPosition(), {-4, -3, 3});
    EXPECT_EQ(a->GetChildCount(), 0u);
    EXPECT_EQ(b->GetChild(0), c);

    // a parent cannot go below its own child
    b->GetTransform().SetParent(&c->GetTransform());
    EXPECT_EQ(b->GetParent(), nullptr);

    // activity follows the new parent
    a->SetActive(false);
    c->GetTransform().SetParent(&a->GetTransform());
    EXPECT_FALSE(c->IsActiveInHierarchy());
}

TEST_F(WorldTest, SiblingOrderCanBeChanged)
{
    engine::Object* p = world.CreateObject("p");
    engine::Object* x = world.CreateObject("x", p);
    engine::Object* y = world.CreateObject("y", p);
    engine::Object* z = world.CreateObject("z", p);
    // Moving z to the front pushes x and y back by one place each.
    z->GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(p->GetChild(0), z);
    EXPECT_EQ(p->GetChild(1), x);
    EXPECT_EQ(p->GetChild(2), y);
    EXPECT_EQ(y->GetTransform().GetSiblingIndex(), 2u);
}

TEST(QuaternionMath, EulerTurnsAboutZThenXThenY)
{
    const Quaternion q = Quaternion::Euler(90, 90, 0);
    // x turn maps y to z, then the y turn maps z to x
    const Vector3 v = q * Vector3{0, 1, 0};
    EXPECT_NEAR(v.x, 1, 1e-5f);
    EXPECT_NEAR(v.y, 0, 1e-5f);
    EXPECT_NEAR(v.z, 0, 1e-5f);
    // The inverse has to undo both turns and lead back to (0, 1, 0).
    const Vector3 back = q.Inverse() * v;
    EXPECT_NEAR(back.y, 1, 1e-5f);
}
