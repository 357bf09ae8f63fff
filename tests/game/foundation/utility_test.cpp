/*
 * Exercises the small helpers the game rests on: text and file tools, tracing and interpolation,
 * an observable property, a read-only view, two line tracers, a skewed quad and the wait for a
 * promise. Helpers that need no scene are called directly, with lambdas recording what they call
 * back. The last two tests load a scene from text and run frames, because components and routines
 * live in it. Several expectations fix an order as well as a result, so the sequence of calls
 * inside a test is part of what it checks.
 */
#include <filesystem>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/utility/bresenhams.h"
#include "game/foundation/utility/discrete_line_algorithm.h"
#include "game/foundation/utility/event_prop.h"
#include "game/foundation/utility/file_util.h"
#include "game/foundation/utility/language_util.h"
#include "game/foundation/utility/promise_extension.h"
#include "game/foundation/utility/read_only_dictionary.h"
#include "game/foundation/utility/skew_quad.h"
#include "game/foundation/utility/string_util.h"
#include "game/foundation/utility/thread_safe_singleton.h"
#include "platform/files.h"
#include "support/scene_test.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(StringUtil, ConvertsBasesCasesAndBlanks) {
    EXPECT_EQ(StringUtil::IntToString(255, 16), "FF");
    // 62 is 1 * 62 + 0, the first number that takes two digits in the largest base accepted; base
    // 63 is refused below.
    EXPECT_EQ(StringUtil::IntToString(62, 62), "10");
    // The digits can be passed instead of a base, so "01" means base two. Zero still gives one
    // digit, not an empty string.
    EXPECT_EQ(StringUtil::IntToString(0, "01"), "0");
    EXPECT_THAT([] { StringUtil::IntToString(1, 63); }, ThrowsMessage<Error>(StrEq("targetDigitBase is too large")));
    EXPECT_THROW(StringUtil::IntToString(5, 1), Error);
    EXPECT_EQ(StringUtil::GetRandomIdString(10).size(), 10U);
    EXPECT_EQ(StringUtil::PascalCaseString("hELLO"), "Hello");
    EXPECT_TRUE(StringUtil::IsNullOrWhiteSpace({}) && StringUtil::IsNullOrWhiteSpace("") &&
                StringUtil::IsNullOrWhiteSpace(" \t"));
    EXPECT_FALSE(StringUtil::IsNullOrWhiteSpace(" a "));
    // A lone 0xFF can't occur in UTF-8, so it comes back as the replacement character while the
    // valid text before it survives.
    EXPECT_EQ(StringUtil::BytesToString(StringUtil::StringToBytes("등불\xFF")), "등불\uFFFD");
    // GoogleTest compiles the body of a test into a method called TestBody.
    EXPECT_EQ(ReflectionUtil::GetCurrentMethodName(), "TestBody");
}

TEST(FileUtil, SearchesSubFoldersFirstAndOutlivesAnErrorInOne) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() + "/z");
    for (const char* name : {"a.txt", "b.png", "z/c.txt", "z/d.txt"})
        WriteFileAtomically(FileUtil::PathCombine({folder.Path(), name}), "abc");
    std::vector<std::string> found;
    // The throw at c.txt ends the search of /z, so d.txt is never reported, but the parent folder
    // is still searched and yields a.txt. The path is recorded before the throw and so appears in
    // the list.
    FileUtil::DirSearch(folder.Path(), ".txt", [&](const std::string& path) {
        found.push_back(path.substr(folder.Path().size()));
        if (path.ends_with("c.txt")) throw Error("the callback gives up");
    });
    EXPECT_THAT(found, ElementsAre("/z/c.txt", "/a.txt"));
    // The digest of "abc" begins 90 01 50 98 3c d2 4f b0.
    EXPECT_EQ(static_cast<std::uint64_t>(FileUtil::ComputeFileHash(folder.Path() + "/a.txt")), 0xb04fd23c98500190);
    EXPECT_THAT([] { FileUtil::PathCombineFullPath({}); }, ThrowsMessage<Error>(StrEq("parameter must be > 0")));
}

TEST(Cx, PrintsCollectionsCompactlyAndClampsLate) {
    std::vector<std::string> lines;
    const LogWatcher watcher([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    cx::traceTid(1);
    cx::trace(std::vector<std::vector<int>>{{1, 2}, {3}}, OrderedMap<std::string, double>{{"a", 0.5}}, nullptr, "text",
              std::optional<int>());
    EXPECT_THAT(lines, ElementsAre(testing::EndsWith("] > [[1,2] , [3]] , [{a:0.5}] , null , text , null")));
    EXPECT_EQ(cx::smoothLerp(0, 10, 0.5F), 5);
    // Clamping the factor first would give 10. The smoothstep cubic t * t * (3 - 2t) is -4 at 2,
    // and a clamp after it leaves 0.
    EXPECT_EQ(cx::smoothLerp(0, 10, 2), 0);
    EXPECT_EQ(cx::lmap(20, 0, 10, 100, 200, true), 200);
    // 20 lies twice the range along, so 100 + 2 * 100 = 300; the flag above holds the result at
    // 200.
    EXPECT_EQ(cx::lmap(20, 0, 10, 100, 200, false), 300);
}

TEST(EventProp, IgnoresItsHandlersWritesAndFollowsItsSource) {
    int source = 1;
    int writes = 0;
    std::vector<int> heard;
    {
        EventProp<int> prop([&] { return source; }, [&](int value) { source = value, ++writes; });
        const auto listen = [&](int value) {
            heard.push_back(value);
            // A handler that writes back during a change must be ignored: 99 would otherwise show
            // up in the source, in the write count and in what was heard.
            if (prop.IsChanging()) prop.SetValue(99);
        };
        prop.OnValueChanged_BindByKey("a", listen);
        // Binding reports the current value at once, hence the leading 1 in the list. The second
        // binding under the same key adds neither another 1 nor a second call per change.
        prop.OnValueChanged_BindByKey("a", listen);
        prop.SetValue(2);
        prop.SetValue(2);
        // Setting an equal value still reaches the setter, though the handler hears 2 just once.
        EXPECT_EQ(writes, 2);
        source = 3;
        // The source was changed behind the property's back, and the update is what notices it and
        // raises 3.
        for (Updatable* each : Updatable::allUpdatables) each->update();
        prop.OnValueChanged_UnbindByKey("a");
        prop.SetValue(4);
        EXPECT_EQ(prop.OldValue(), 3);
        EXPECT_EQ(prop.ToString(), "4");
    }
    EXPECT_THAT(heard, ElementsAre(1, 2, 3));
    EXPECT_TRUE(Updatable::allUpdatables.empty());
}

TEST(ReadOnlyDictionary, FollowsItsSourceAndRefusesChanges) {
    const auto source = MakeShared<OrderedMap<std::string, int>>();
    // The view is made while the source is still empty, so finding "a" shows that it reads through
    // to the source.
    ReadOnlyDictionary<std::string, int> view(source);
    (*source)["a"] = 1;
    EXPECT_TRUE(view.Contains({"a", 1}) && !view.Contains({"a", 2}));
    EXPECT_EQ(cx::I(view.Keys(), ",") + cx::I(view.Values(), ","), "[a][1]");
    EXPECT_THAT([&] { view.Clear(); }, ThrowsMessage<Error>(StrEq("This dictionary is read-only")));
}

TEST(Lines, BresenhamPlotsInOrderUntilStopped) {
    // Each cell adds three characters as long as its coordinates are single digits. With most = 2
    // the text reaches 6 after the second cell, 6 < 6 is false, and the line stops there.
    const auto line = [](int x0, int y0, int x1, int y1, std::size_t most = 99) {
        std::string cells;
        Bresenhams::Line(x0, y0, x1, y1,
                         [&](int x, int y) { return (cells += fmt::format("{}{} ", x, y)).size() < most * 3; });
        return cells;
    };
    EXPECT_EQ(line(0, 0, 3, 1), "00 10 21 31 ");
    // A steep line that runs downwards is plotted from its end point, so the cells come in rising
    // y.
    EXPECT_EQ(line(0, 3, 1, 0), "10 11 02 03 ");
    EXPECT_EQ(line(0, 0, 3, 1, 2), "00 10 ");
}

TEST(Lines, TraceStaysSideConnectedAndOnTheSegmentInEveryDirection) {
    const std::array places{-3.5, -2.2, 0.0, 0.5, 2.0, 4.7};
    // The index is read as four base-6 digits, one per coordinate. 250 gives from (2.0, 4.7) and
    // to (-3.5, -2.2).
    for (std::size_t index = 0; index < 6 * 6 * 6 * 6; ++index) {
        const glm::dvec2 from(places[index % 6], places[index / 6 % 6]);
        const glm::dvec2 to(places[index / 36 % 6], places[index / 216]);
        std::vector<glm::dvec2> cells;
        for (const auto cell : DiscreteLineAlgorithm::Trace(from.x, from.y, to.x, to.y))
            cells.emplace_back(cell.X, cell.Y);
        // nearbyint rounds halves to the even neighbour by default, so 0.5 falls in cell 0 and
        // -3.5 in cell -4.
        ASSERT_EQ(cells.front(), glm::dvec2(std::nearbyint(from.x), std::nearbyint(from.y)));
        ASSERT_EQ(cells.back(), glm::dvec2(std::nearbyint(to.x), std::nearbyint(to.y)));
        const glm::dvec2 across(from.y - to.y, to.x - from.x);
        for (std::size_t step = 1; step < cells.size(); ++step) {
            ASSERT_EQ(glm::distance(cells[step], cells[step - 1]), 1) << index;
            // The dot product is the cell's distance from the line times the segment's length.
            // Half the sum of the components of across is the same measure for a unit square's
            // reach, so the bound holds just when the line touches the cell.
            ASSERT_LE(std::abs(glm::dot(cells[step] - from, across)),
                      (std::abs(across.x) + std::abs(across.y)) / 2 + 1e-9)
                << index;
        }
    }
}

using UtilityScene = SceneTest;

TEST_F(UtilityScene, SkewQuadWeighsCornersAndRefusesAConcaveShape) {
    LoadScene(
        "children: {Quad: {MeshRenderer: {}, SkewQuad: {TopLeft: [1, 1, 0], TopRight: [2, 1, 0], BottomRight: [3, 0, "
        "0]}}}");
    RunFrames();
    auto& quad = At<SkewQuad>("Quad");
    quad.UpdateMeshAndTexture();
    EXPECT_EQ(At<MeshRenderer>("Quad").mesh, quad.mesh);
    // With the fourth corner at the origin, the diagonals cross at (1.5, 0.75) and divide 1 to 3.
    // A corner weighs its whole diagonal over the part beyond the crossing: 4 / 1 at the bottom, 4
    // / 3 at the top.
    EXPECT_THAT(quad.mesh->uv2, ElementsAre(Vec2(4, 0), Vec2(4, 0), Vec2(4.0F / 3, 0), Vec2(4.0F / 3, 0)));
    EXPECT_EQ(quad.mesh->uv[1], Vec2(4, 0));

    // This corner now lies inside the triangle of the other three, so the diagonals no longer
    // cross and no weights exist. Clipping takes the coordinates from the corner's position and
    // accepts the shape.
    quad.TopRight = {1, 0.2F, 0};
    EXPECT_THROW(quad.UpdateMeshAndTexture(), Error);
    quad.mapping = Mapping::CLIP;
    quad.UpdateMeshAndTexture();
    EXPECT_EQ(quad.mesh->uv[2], Vec2(1, 0.2F));
}

TEST_F(UtilityScene, AWaitForAPromiseEndsEitherWay) {
    LoadScene("children: {Host: {SkewQuad: {}, TestComponent: {}}}");
    const Promise<int> kept;
    const Promise<> broken;
    const auto first = At<SkewQuad>("Host").StartRoutine(PromiseExtension::ToEnumerator(kept));
    const auto second = At<SkewQuad>("Host").StartRoutine(PromiseExtension::ToEnumerator(broken));
    // Neither promise is settled yet, so frames alone must not end the waits.
    RunFrames(3);
    EXPECT_TRUE(first && second);
    kept.Resolve(1);
    broken.Reject(Error("a promise was broken"));
    RunFrames();
    EXPECT_FALSE(first || second);
}

}  // namespace
}  // namespace lantern
