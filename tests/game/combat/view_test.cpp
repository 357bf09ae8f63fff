/*
 * Runs small fights and checks what the player sees of them: life bars, floating texts, animation
 * states, a scrolling camera and a follower. The tests act on a fighter through the combat
 * fixture, let frames or seconds pass so that the view catches up, then compare screen positions,
 * scales or clip names. Where no frame is run before a check, the view has to answer within the
 * call itself. Floating texts come from one shared pool, so tests with several rounds let the old
 * texts expire, or disable them, in between.
 */
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/text_mesh.h"
#include "game/combat/combat_fixture.h"
#include "game/combat/view/gauge_bar.h"
#include "game/combat/view/keep_texts_clear.h"
#include "game/combat/view/position_follower.h"
#include "game/combat/view/text_mesh_value.h"

namespace lantern {
namespace {

using testing::IsEmpty;

// The foe stands at x = -3 on side 1 and an actor at x = -6 on side 0, so an actor starts three
// units away and is seen to approach before it strikes.
class CombatViewTest : public CombatTest {
protected:
    // The model text is pasted between the braces of the Model child, so it must be the inside of
    // a mapping: "extends: Models/Slime" becomes "Model: {extends: Models/Slime}". Doubled braces
    // are fmt's escape for single ones.
    Fighter Actor(const std::string& model) {
        return Spawn(0, {-6, 0, 0},
                     fmt::format("children: {{Model: {{{}}}, Skill1: {{extends: Combat/Basic, children: {{Hit: "
                                 "{{extends: Combat/Apply}}}}}}}}",
                                 model));
    }

    static Vec2 OnScreen(Vec3 world) { return Camera::Main()->WorldToScreenPoint(world); }

    /// Each floating text as it is drawn, once it has swollen and before it shrinks, with `space` more on either side.
    static std::vector<Rect> Drawn(float space = 0) {
        std::vector<Rect> placed;
        for (const auto& spawned : TextMeshValue::Pool().Spawned()) {
            const TextMesh& mesh = *spawned.As<TextMeshValue>()->textMesh;
            // Measured from the current text and multiplied by the current world scale, so a text
            // caught while swollen yields the larger box it fills at that moment.
            Vec2 half = TextLayout(mesh.text, {.fontSize = mesh.fontSize, .bold = true}).Size() *
                        Vec2(mesh.Owner().WorldScale()) * 0.5F;
            // The margin goes by height, not width: a text 40 high with a space of 0.25 gets 20 *
            // 0.25 = 5 more at each end, and nothing above or below.
            half.x += half.y * space;
            placed.push_back({Vec2(mesh.Owner().Position()) - half, Vec2(mesh.Owner().Position()) + half});
        }
        return placed;
    }

    // A member initialiser, so the foe and its life bar exist before a test's body begins and the
    // scene can be searched for the bar at once.
    Fighter foe = Spawn(1, {-3, 0, 0});
};

TEST_F(CombatViewTest, TheLifeBarRidesAlongAndGoesWithItsCharacter) {
    const auto bar = scene.Find("LifeBar(Clone)");
    const auto fill = bar->GetComponent<GaugeBar>()->imageFill;
    Screen::Current().pixels = {1000, 1000};
    Body(foe)->SetPosition({-9, 0, 1});
    // Taking 250 of 1000 life leaves 0.75, which a float holds exactly, hence the plain equality
    // below.
    Hit(foe, foe, 250);
    RunFrames();
    EXPECT_LT(glm::distance(Vec2(bar->Position()), OnScreen({-9, 1.75F, 1})), 0.01);
    EXPECT_EQ(fill->fillAmount, 0.75);
    foe->life->SetTeamColor(0);
    EXPECT_EQ(fill->sprite.Name(), "mp_texture_gfx");

    // More than the life that is left. Death only switches the bar off, so that Reset can show the
    // same one again, and with no frame in between both have to happen inside the calls.
    Hit(foe, foe, 5000);
    EXPECT_FALSE(bar->ActiveSelf());
    foe->Reset();
    EXPECT_TRUE(bar->ActiveSelf());
    // Destroying the character must take the bar along; the handle turns false once its object is
    // gone.
    Destroy(Body(foe));
    RunFrames();
    EXPECT_FALSE(bar);
}

TEST_F(CombatViewTest, AStillLifeBarIsPlacedAgainWhenAnythingElseMovesIt) {
    const auto bar = scene.Find("LifeBar(Clone)");
    bar->SetParent(scene.Find("CanvasOverlay"), Keep::Local);
    // Worked out anew on each call, because moving the camera changes where the same world point
    // lands.
    const auto over = [&] { return OnScreen(Body(foe)->Position() + Vec3(0, 1.75F, 0)); };
    // The foe stands still throughout, so a bar that is placed only when its character moves would
    // fail each of these.
    const std::vector<std::pair<const char*, std::function<void()>>> moves{
        {"the bar itself",
         [&] {
             bar->SetPosition({5, 5, 0});
         }},
        {"the canvas's scale",
         [&] {
             bar->Parent()->GetComponent<Canvas>()->reference = {640, 360};
         }},
        {"the camera", [] { Camera::Main()->Owner().SetPosition(Camera::Main()->Owner().Position() + kRight); }},
    };
    for (const auto& [what, move] : moves) {
        RunFrames();
        // Asserted before the move as well, so that a failure afterwards can be put down to this
        // move and not to the one before.
        ASSERT_LT(glm::distance(Vec2(bar->Position()), over()), 0.01) << what;
        move();
        RunFrames();
        EXPECT_LT(glm::distance(Vec2(bar->Position()), over()), 0.01) << what;
    }
}

TEST_F(CombatViewTest, AReusedTextForgetsItsCriticalSize) {
    // Returns the scale of a text 0.3 s after it appears, then waits another second so that it is
    // back in the pool and the next call takes it again.
    const auto show = [&](bool heal, bool critical) {
        info->isCritical = critical;
        // Both arms of a conditional have to be void, so the damage that Hit returns is cast away.
        heal ? foe->life->ApplyHeal(Body(foe), 1, *info) : void(Hit(foe, foe, 1));
        RunSeconds(0.3);
        const float scale = TextMeshValue::Pool().Spawned().at(0).As<TextMeshValue>()->textMesh->Owner().WorldScale().x;
        RunSeconds(1);
        return scale;
    };
    // Damage gives 1.5, 1.5, 1 and healing 1.3, 1.3, 1. The plain text at the end of each row was
    // critical just before, and would keep the larger size if taking it again did not reset the
    // scale.
    for (const auto& [heal, factor] : {std::pair(false, 1.5F), {true, 1.3F}}) {
        for (const bool critical : {true, true, false}) EXPECT_FLOAT_EQ(show(heal, critical), critical ? factor : 1);
    }
}

TEST_F(CombatViewTest, TextsStandOverTheirCharacterWhileTheBattleIsInView) {
    Hit(foe, foe, 1);
    // The flag puts the second number 10 pixels to the right of the first and 25 above it.
    info->isDoubleHit = true;
    Hit(foe, foe, 1);
    const auto place = [](int index) { return Vec2(TextMeshValue::Pool().Spawned().at(index)->Owner().Position()); };
    EXPECT_LT(glm::distance(place(0), OnScreen({-3, 1.3F, 0})), 0.01);
    EXPECT_LT(glm::distance(place(1), place(0) + Vec2(10, 25)), 0.01);

    // Clears the two earlier numbers so that they do not count. With the camera off, the blow
    // still takes its 1 point of life and only the text is left out.
    TextMeshValue::DisableAll();
    scene.Find("MainCamera")->SetActive(false);
    EXPECT_EQ(Hit(foe, foe, 1), 1);
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(CombatViewTest, FloatingTextsNeverCoverOneAnotherNorRunTogether) {
    // With half a space on either side: two texts on one line with less between them read as one word.
    const auto boxes = [] { return Drawn(0.25F); };
    // The first number has to last for all six blows and the pause, 6 * 0.05 + 0.1 = 0.4 s, and
    // for the twelve frames checked afterwards.
    const auto blows = [&](bool critical) {
        info->isCritical = critical;
        for (int blow = 0; blow < 6; ++blow) {
            Hit(foe, foe, 123);
            RunSeconds(0.05);
        }
        RunSeconds(0.1);
    };
    // A victory's experience and level-ups over girls that stand together: the slower level-up is caught up with.
    const auto rewards = [&](bool) {
        for (int girl = 0; girl < 3; ++girl) {
            TextMeshValue::SpawnOver(TextMeshValue::Type::ExpUp, *Body(foe))->SetExp(66.29e12);
            TextMeshValue::SpawnOver(TextMeshValue::Type::LevelUp, *Body(foe))->SetString("레벨업 +11");
        }
        RunSeconds(0.15);
    };
    // A shield that soaks up a volley, and blows that miss, in the same moments.
    const auto words = [&](bool) {
        for (int blow = 0; blow < 3; ++blow) {
            TextMeshValue::ShowWord(*Body(foe), "흡수", TextMeshValue::kGreen);
            TextMeshValue::ShowWord(*Body(foe), blow == 1 ? "회피" : "흡수", TextMeshValue::kRed);
            RunSeconds(0.05);
        }
        RunSeconds(0.1);
    };
    // Each show makes six texts: six blows, three girls with two rewards, or three moments with
    // two words. Only the blows use the critical flag; the other two simply run twice.
    for (const auto& [show, count] :
         {std::pair<std::function<void(bool)>, std::size_t>(blows, 6), {rewards, 6}, {words, 6}}) {
        for (const bool critical : {false, true}) {
            show(critical);
            for (int frame = 0; frame < 12; ++frame) {
                const auto placed = boxes();
                // Checked in each frame, since a text gone too early would leave fewer pairs and
                // let the overlap check pass too easily.
                ASSERT_EQ(placed.size(), count);
                for (std::size_t one = 0; one < placed.size(); ++one) {
                    // Starting behind the first index compares each pair once, 15 pairs for six
                    // texts.
                    for (std::size_t other = one + 1; other < placed.size(); ++other)
                        EXPECT_TRUE(placed[one].Intersect(placed[other]).IsEmpty())
                            << one << " and " << other << " at frame " << frame;
                }
                RunFrames();
            }
            // Long enough for the texts to expire, or the next round would count old ones too.
            // Reset then restores the life the blows took, 6 * 123 = 738 for plain ones.
            RunSeconds(2);
            foe->Reset();
        }
    }
}

TEST_F(CombatViewTest, TextsTakenAgainFromThePoolInTheSameFrameAreSeenWhereTheyStandNow) {
    // One battle ends and another begins in the same frame. The texts handed out again stand over another character
    // now, so the last word finds its own place free.
    const Fighter far = Spawn(1, {3, 0, 0});
    const auto word = [&](const Fighter& over) { TextMeshValue::ShowWord(*Body(over), "흡수", TextMeshValue::kGreen); };
    // No frame is run in this test, so whatever was noted about these three places in this frame
    // must not outlive their return to the pool.
    for (int text = 0; text < 3; ++text) word(foe);
    TextMeshValue::DisableAll();
    // The list needs a single element type: far is const, so the pointer to foe is cast to match.
    for (const Fighter* over : {&far, &far, &far, static_cast<const Fighter*>(&foe)}) word(*over);
    const auto& spawned = TextMeshValue::Pool().Spawned();
    ASSERT_EQ(spawned.size(), 4U);
    EXPECT_LT(glm::distance(Vec2(spawned[3]->Owner().Position()), OnScreen({-3, 2, 0})), 0.01F);
}

TEST_F(CombatViewTest, ATextTakenAgainInTheSameFrameIsInNobodysWayUntilItIsFilled) {
    const auto word = [&] { TextMeshValue::ShowWord(*Body(foe), "흡수", TextMeshValue::kGreen); };
    // The second moves aside from the first, which then goes back to the pool and is taken again at once.
    word();
    const auto first = TextMeshValue::Pool().Spawned().at(0).As<TextMeshValue>();
    word();
    first->End();
    // Taken again but given no words yet, so it must not hold the place it had before End, and the
    // third word can stand exactly there.
    ASSERT_EQ(TextMeshValue::SpawnOver(TextMeshValue::Type::Value, *Body(foe)), first);
    word();
    const auto& spawned = TextMeshValue::Pool().Spawned();
    ASSERT_EQ(spawned.size(), 3U);
    // The second word is now first in the list, the reused text in the middle and the third word
    // last. The second stays where it dodged to, which proves that the first had been in its way.
    EXPECT_GT(glm::distance(Vec2(spawned[0]->Owner().Position()), OnScreen({-3, 2, 0})), 1);
    EXPECT_LT(glm::distance(Vec2(spawned[2]->Owner().Position()), OnScreen({-3, 2, 0})), 0.01F);
}

TEST_F(CombatViewTest, FloatingTextsKeepOutOfThePiecesOfTheHudOverTheBattlefield) {
    // A plaque just above the foe and to its right, into which its numbers would rise.
    const Vec2 head = OnScreen({-3, 1.3F, 0});
    const Rect plaque{head + Vec2(10, 30), head + Vec2(200, 80)};
    Define("Test/Plaque", fmt::format("{{RectTransform: {{anchor: bottomLeft, pos: [{}, {}], size: [{}, {}]}}, "
                                      "KeepTextsClear: }}",
                                      plaque.min.x, plaque.min.y, plaque.Size().x, plaque.Size().y));
    GameObject& piece = Instantiate(Resources::Load<KeepTextsClear>("Test/Plaque"))->Owner();
    piece.SetParent(scene.Find("CanvasOverlay"));
    // The hidden round is the control: the same blows must then cross the rectangle, or the shown
    // round would prove nothing.
    for (const bool shown : {true, false}) {
        piece.SetActive(shown);
        for (int blow = 0; blow < 3; ++blow) {
            Hit(foe, foe, 123);
            RunSeconds(0.05);
        }
        // Gathered over 40 frames, because a number rises and may reach the rectangle only later
        // in its life.
        bool under = false;
        for (int frame = 0; frame < 40; ++frame) {
            for (const Rect& box : Drawn()) under = under || !box.Intersect(plaque).IsEmpty();
            RunFrames();
        }
        EXPECT_EQ(under, !shown) << (shown ? "shown" : "hidden");
        RunSeconds(2);
    }
}

TEST_F(CombatViewTest, AStateMachineShowsWhatItsCharacterDoes) {
    const Fighter girl = Actor(
        "extends: Models/Warrior, AnimatorTrigger: {animator: .}, AnimationRotation: {states: [Stun], rot: [0, 90, "
        "0]}");
    const Animator& animator = *Body(girl)->GetComponentInChildren<Animator>();
    const auto after = [&](double seconds) {
        RunSeconds(seconds);
        return animator.StateName();
    };
    // A haste of 0.25 plays the attack at 1 + 0.25 = 1.25, while the stun below runs at plain
    // speed 1.
    AddRate(girl, AttributeType::haste, 0.25);
    EXPECT_EQ(after(0.2), "Run");
    EXPECT_EQ(after(0.5), "Attack");
    EXPECT_EQ(animator.speed, 1.25);

    Apply("SkillEffectForcer: {forcerType: Stun, durationTime: 1}", foe, girl);
    girl->skillUser->Reset(false);
    EXPECT_EQ(after(0.2), "Stun");
    EXPECT_EQ(animator.speed, 1);
    // Stun is among the states listed for the rotation, so the model is turned. Death is not, and
    // must bring back the identity, which glm writes with w first.
    EXPECT_NE(animator.Owner().LocalRotation(), Quat(1, 0, 0, 0));

    Hit(foe, girl, 5000);
    EXPECT_EQ(after(3), "Death");
    EXPECT_EQ(animator.Owner().LocalRotation(), Quat(1, 0, 0, 0));
    girl->Reset();
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(CombatViewTest, PlainClipsStayDeadUntilTheResurrection) {
    const Fighter slime = Actor("extends: Models/Slime, CustomAnimator: {animation: .}");
    const Animation& animation = *Body(slime)->GetComponentInChildren<Animation>();
    RunSeconds(0.2);
    EXPECT_EQ(animation.ClipName(), "Walk");
    RunSeconds(0.5);
    EXPECT_EQ(animation.ClipName(), "Attack");
    Hit(foe, slime, 5000);
    // A walk order given to the dead must not replace the Dead clip; the resurrection does,
    // without a frame being run.
    slime->mover->WalkTo({});
    EXPECT_EQ(animation.ClipName(), "Dead");
    slime->life->Resurrect(Body(foe), 1);
    EXPECT_EQ(animation.ClipName(), "Wait");
}

TEST_F(CombatViewTest, AHeldDragScrollsTheFasterTheFarther) {
    LoadScene("children: {Eye: {position: [0, 0, 10], Camera: , FollowCamera: }}");
    Input& input = Input::Current();
    // Puts the pointer this far right of the press point at x = 500 and returns how far the camera
    // went. The down and up flags mark a single moment, so they are cleared once the frame has
    // seen them.
    const auto travel = [&](float pixels) {
        const float before = scene.Find("Eye")->Position().x;
        input.pointer = {500 + pixels, 300};
        RunFrames();
        input.pointerWentDown = input.pointerWentUp = false;
        return scene.Find("Eye")->Position().x - before;
    };
    input.pointerWentDown = true;
    EXPECT_EQ(travel(0), 0);
    EXPECT_EQ(travel(3), 0) << "less than a millimetre";
    // The camera moves against the drag, at a speed set by the distance from the press point:
    // going from 50 to 100 pixels adds only 50, yet doubles the travel. The small tolerance is not
    // subtracted, or the ratio would exceed 2.
    const float slow = travel(50);
    EXPECT_LT(slow, 0);
    EXPECT_NEAR(travel(100), 2 * slow, 1e-4);
    // A second finger stops the scrolling even though the pointer is still held.
    input.touches = {{.phase = TouchPhase::Moved}, {.phase = TouchPhase::Moved}};
    EXPECT_EQ(travel(100), 0);
    input.touches.clear();
    input.pointerWentUp = true;
    EXPECT_EQ(travel(100), 0);
}

TEST_F(CombatViewTest, AFollowerKeepsItsOffsetAndIgnoresWhatItMissed) {
    LoadScene("children: {Leader: {}, Follower: {position: [1, 0, 0], PositionFollower: {target: /Leader}}}");
    // With an offset of 1, leader 2 gives follower 3. While disabled it misses the move to 10;
    // enabled again before the leader goes to 11, it adds only that last step, 3 + 1 = 4. Enabling
    // after the move would lose this step too.
    for (const auto& [following, leader, follower] : {std::tuple(true, 2, 3), {false, 10, 3}, {true, 11, 4}}) {
        At<PositionFollower>("Follower").SetEnabled(following);
        scene.Find("Leader")->SetPosition({leader, 0, 0});
        RunFrames();
        EXPECT_EQ(scene.Find("Follower")->Position().x, follower);
    }
}

}  // namespace
}  // namespace lantern
