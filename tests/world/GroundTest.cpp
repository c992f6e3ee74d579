/*
 * Builds a small relief from files held in memory and checks the grid made from it, how scrolling
 * brings strips and scenery in on the right, height lookup, loading errors and the spinning
 * scenery node. Ground reads its files in the constructor, so a test replaces entries of
 * files.files first. scroll moves the distance on and lets in what has come near enough; update
 * marks nodes too far left as dead, and purgeDead takes them out of children. The relief repeats
 * after loopLength, so strip numbers and scenery sequences start over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "world/Ground.h"
#include "world/NullGround.h"
#include "world/SpinningMeshNode.h"
#include "WorldFixture.h"

namespace {

// An uncompressed 8-bit grey TGA: pixel (c, r) of stored line r is pixel(c, r).
std::string greyTga(int width, int height, unsigned char (*pixel)(int, int)) {
    // The header is 18 bytes, with sizes stored low byte first: a width of 102 becomes 102, 0.
    // Bytes not set below stay 0.
    std::string bytes(18, '\0');
    bytes[2] = 3;
    bytes[12] = static_cast<char>(width & 255);
    bytes[13] = static_cast<char>(width >> 8);
    bytes[14] = static_cast<char>(height & 255);
    bytes[15] = static_cast<char>(height >> 8);
    bytes[16] = 8;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            bytes.push_back(static_cast<char>(pixel(c, r)));
    return bytes;
}

// The value changes along both axes, so a swapped or flipped coordinate shows up as another
// height: ramp(10, 63) is 83 but ramp(10, 0) is 20.
unsigned char ramp(int c, int r) { return static_cast<unsigned char>((c * 2 + r) % 256); }

const char* const kGroundKeys =
    "height_map=g/h.tga\ndelta_y=1\ndelta_z=2\nrepeat_x=8\nrepeat_z=4\ntexture=g/t.tga\n"
    "diffuse=0.8:0.8:0.8\nspecular=0.2:0.2:0.2\nambient=0.3:0.3:0.3\nemissive=0:0:0\nshininess=16\n"
    "back_seq=g/s.seq\n";

class GroundTest : public ::testing::Test, public WorldFixture {
protected:
    // A valid set of files; tests overwrite single entries before they construct a Ground.
    GroundTest() {
        files.files["g/h.tga"] = greyTga(102, 64, ramp);
        files.files["g/s.seq"] = "# none\n";
        files.files["g/g.gnd"] = kGroundKeys;
    }
};

TEST_F(GroundTest, GridSizesFollowTheHeightMap) {
    Ground ground("g/g.gnd");
    // 15 lines at spacing 2 plus 8 at spacing 4.
    EXPECT_EQ(ground.vertsPerColumn, 23u);       // 62..34 by 2, then 32..4 by 4
    EXPECT_EQ(ground.rowCount, 52u);             // (102 + 2) / 2 displayed columns
    // 52 columns have 51 strips between them.
    EXPECT_EQ(ground.rows.size(), 51u);
    EXPECT_EQ(ground.heights.size(), 51u);
    // 102 pixels at 2 units each.
    EXPECT_FLOAT_EQ(ground.loopLength, 204.0f);
    EXPECT_EQ(ground.positions.size(), 52u * 23u);
    // A strip alternates between two neighbouring columns, 2 * 23 indices in all: 69 starts column
    // 3 and 92 starts column 4.
    EXPECT_EQ(ground.rows[3].indices.size(), 46u);
    EXPECT_EQ(ground.rows[3].indices[0], 3 * 23);
    EXPECT_EQ(ground.rows[3].indices[1], 4 * 23);
    EXPECT_FLOAT_EQ(ground.position.y, -19.0f);
    EXPECT_FLOAT_EQ(ground.position.z, -108.0f);
    // Height row i, value u, is pixel column 2i of stored line H - 1 - u, scaled by 20 / 255.
    EXPECT_NEAR(ground.heights[5][0], ramp(10, 63) * 20.0f / 255.0f, 1e-5f);
    EXPECT_NEAR(ground.heights[5][63], ramp(10, 0) * 20.0f / 255.0f, 1e-5f);
    // The first displayed vertex: column j = 2 (pixel column 0) at u = H - 2, straight up.
    EXPECT_FLOAT_EQ(ground.positions[0].x, 4.0f);
    // z is 2u, and u = 62 here.
    EXPECT_FLOAT_EQ(ground.positions[0].z, 124.0f);
    EXPECT_EQ(ground.normals[1], 32767);
    EXPECT_EQ(ground.rows[0].bucket, 3u);
}

TEST_F(GroundTest, ScrollBringsRowsInAtTheEntryLine) {
    // This wider map has 64 strips, so 52 can come in before nextRow wraps; with 102 pixels it
    // would wrap at 51.
    files.files["g/h.tga"] = greyTga(128, 64, ramp);
    Ground ground("g/g.gnd");
    EXPECT_TRUE(ground.children.empty());
    // A strip is 4 units wide, so 200 units bring in 50. The newest starts at 90 and the oldest 49
    // * 4 = 196 further left, at -106.
    ground.scroll(200.0f);
    ASSERT_EQ(ground.children.size(), 50u);
    auto firstX = [](const Node* node) {
        // The cast holds because this ground has no scenery, so its children are all strips.
        const GroundRow* row = static_cast<const GroundRow*>(node);
        return row->firstVertexX() + row->position.x;
    };
    EXPECT_FLOAT_EQ(firstX(ground.children.front()), -106.0f);
    EXPECT_FLOAT_EQ(firstX(ground.children.back()), 90.0f);
    EXPECT_FLOAT_EQ(ground.scrollAccum, 0.0f);
    EXPECT_EQ(ground.nextRow, 50u);

    // 9 = 2 * 4 + 1: two strips come in and the remaining 1 waits in scrollAccum for the next
    // call.
    ground.scroll(9.0f);
    EXPECT_EQ(ground.children.size(), 52u);
    EXPECT_FLOAT_EQ(ground.scrollAccum, 1.0f);
    EXPECT_EQ(ground.nextRow, 52u);
}

TEST_F(GroundTest, RowsLeaveOnTheLeftAndComeBack) {
    Ground ground("g/g.gnd");
    ground.scroll(200.0f);
    Node* first = ground.children.front();
    // Moves the first strip from -106 to -110. The check against the limit is made in update, so
    // update has to run before dead is read.
    ground.scroll(4.0f);
    first->update();
    EXPECT_FALSE(first->dead);  // exactly at -110 it stays
    ground.scroll(1.0f);
    first->update();
    EXPECT_TRUE(first->dead);  // its first vertex went past -110
    ground.purgeDead();
    EXPECT_EQ(std::count(ground.children.begin(), ground.children.end(), first), 0);
}

TEST_F(GroundTest, HeightSamplingWrapsRowsAndBoundsColumns) {
    Ground ground("g/g.gnd");
    ground.scroll(200.0f);  // nextRow 50
    const float y = ground.position.y;
    const float z0 = ground.position.z;
    struct Case {
        float x, z;
        int row, col;  // -1: the ground's own height
    };
    // The row is nextRow - k, where k is (90 - x) / 4 cut to a whole number: x = -106 gives 50 -
    // 49 = 1. At x = -300, k = 97 and 50 - 97 + 51 = 4. The column is (z - z0) / 2, also cut down,
    // so 10.5 still gives 5.
    const Case cases[] = {
        {90.0f, z0 + 10.0f, 50, 5},
        {86.0f, z0 + 10.5f, 49, 5},
        {-106.0f, z0, 1, 0},
        {-300.0f, z0 + 2.0f, 4, 1},  // k = 97 > nextRow: wraps from the end
        {0.0f, z0 - 2.5f, -1, -1},
        {0.0f, z0 + 128.0f, -1, -1},  // 2 x H beyond the ground
    };
    for (const Case& c : cases) {
        const float expected = c.row < 0 ? y : ground.heights[c.row][c.col] + y;
        EXPECT_FLOAT_EQ(ground.getHeight(c.x, c.z), expected) << c.x << " " << c.z;
    }
    NullGround flat;
    EXPECT_FLOAT_EQ(flat.getHeight(3.0f, -50.0f), -5000.0f);
}

TEST_F(GroundTest, BadGroundFilesFailAtLoadWithAClearError) {
    struct Case {
        const char* name;
        std::string gnd;
        std::string tga;
        std::string seq;
    };
    const std::string good = kGroundKeys;
    // Replaces the whole line that starts with key and leaves its newline in place. The key has to
    // occur in the text, or replace throws.
    auto without = [&good](const std::string& key, const std::string& line) {
        std::string text = good;
        const std::size_t at = text.find(key);
        const std::size_t end = text.find('\n', at);
        return text.replace(at, end - at, line);
    };
    // Each case spoils one of the three inputs and keeps the other two good, so the error can be
    // traced to that one.
    const Case cases[] = {
        {"two colour values", without("diffuse=", "diffuse=0.8:0.8"), greyTga(102, 64, ramp), "#\n"},
        {"missing colour key", without("emissive=", "#"), greyTga(102, 64, ramp), "#\n"},
        {"narrow height map", good, greyTga(100, 64, ramp), "#\n"},
        {"flat height map", good, greyTga(102, 8, ramp), "#\n"},
        {"one-pixel height map", good, greyTga(1, 1, ramp), "#\n"},
        {"short mesh row", good, greyTga(102, 64, ramp), "mesh:m.lml:10:0:40:1:0:0:0:1:0:0:0:1\n"},
        {"short emitter row", good, greyTga(102, 64, ramp), "emitter:f.tga:10:0:40:1:0:0:0:1:0:0:0:1:2\n"},
    };
    for (const Case& c : cases) {
        files.files["g/g.gnd"] = c.gnd;
        files.files["g/h.tga"] = c.tga;
        files.files["g/s.seq"] = c.seq;
        // A failed load leaves the constructor by throwing a std::string. Another exception type
        // is not caught here and fails the test as well.
        try {
            Ground ground("g/g.gnd");
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const std::string& error) {
            EXPECT_NE(error.find("Ground.load"), std::string::npos) << c.name << ": " << error;
        }
    }
}

// An emitter period below 1 in a ground file loads and bursts on every update, like a period of 1.
TEST_F(GroundTest, EmitterPeriodBelowOneBurstsEveryUpdate) {
    for (const char* period : {"0", "-4"}) {
        files.files["g/s.seq"] = std::string("emitter:f.tga:10:0:40:1:0:0:0:1:0:0:0:1:2:12:0.3:0.5:1.5:0.2:") + period + "\n";
        Ground ground("g/g.gnd");
        ASSERT_EQ(ground.emitters.size(), 1u) << period;
        ParticleSystem& emitter = ground.emitters[0];
        for (std::size_t update = 1; update <= 3; ++update) {
            emitter.update();
            // Bursts of 2 must add up to 2, 4 and 6, so no particle may expire within these three
            // updates.
            EXPECT_EQ(emitter.particleCount(), 2 * update) << "period " << period << ", update " << update;
        }
    }
}

TEST_F(GroundTest, SceneryRowsSplitIntoMeshesThenEmittersAndRecycle) {
    // The end row stops the reading, so the mesh after it is not loaded and two remain.
    files.files["g/s.seq"] =
        "mesh:m.lml:20:0:40:1:0:0:0:1:0:0:0:1:0.1:0.2:0.3\n"
        "mesh:m.lml:100:0:40:1:0:0:0:1:0:0:0:1:0:0:0\n"
        "emitter:f.tga:55:2:30:1:0:0:0:0:-1:0:1:0:2:12:0.3:0.5:1.5:0.2:3\n"
        "end:of:rows\n"
        "mesh:m.lml:150:0:40:1:0:0:0:1:0:0:0:1:0:0:0\n";
    Ground ground("g/g.gnd");
    ASSERT_EQ(ground.meshes.size(), 2u);
    ASSERT_EQ(ground.emitters.size(), 1u);
    // The file lists the spins in the order second, third, first.
    EXPECT_FLOAT_EQ(ground.meshes[0].spinSecond, 0.1f);
    EXPECT_FLOAT_EQ(ground.meshes[0].spinThird, 0.2f);
    EXPECT_FLOAT_EQ(ground.meshes[0].spinFirst, 0.3f);
    EXPECT_EQ(ground.emitters[0].burst, 2u);
    EXPECT_EQ(ground.emitters[0].period, 3u);
    EXPECT_TRUE(ground.emitters[0].dieOffScreen);

    ground.scroll(10.0f);  // mesh 0 comes in: 20 < 10 + 75
    EXPECT_EQ(ground.nextMesh, 1u);
    // An entry lands at 90 + its x in the file - the distance: 90 + 20 - 10 = 100. After the next
    // scroll, mesh 1 is at 90 + 100 - 50 = 140 and the emitter at 90 + 55 - 50 = 95.
    EXPECT_FLOAT_EQ(ground.meshes[0].position.x, 100.0f);
    ground.scroll(40.0f);  // mesh 1: 100 < 50 + 75; then the sequence restarts a loop later
    EXPECT_EQ(ground.nextMesh, 0u);
    // Taking off one loop length makes the same comparison work for the next pass: mesh 0 is due
    // again once the distance exceeds 20 - 75 = -55.
    EXPECT_FLOAT_EQ(ground.meshDistance, 50.0f - 204.0f);
    EXPECT_FLOAT_EQ(ground.meshes[0].position.x, 60.0f);
    EXPECT_FLOAT_EQ(ground.meshes[1].position.x, 140.0f);
    // The emitter: 55 < 50 + 10, in, and its one-entry sequence restarts.
    EXPECT_EQ(ground.nextEmitter, 0u);
    EXPECT_FLOAT_EQ(ground.emitterDistance, 50.0f - 204.0f);
    EXPECT_FLOAT_EQ(ground.emitters[0].position.x, 95.0f);
    // Restarting the one-entry sequence must not list the emitter a second time.
    EXPECT_EQ(std::count(ground.children.begin(), ground.children.end(), &ground.emitters[0]), 1);
}

TEST(SpinningMeshNode, SmallSpinsAreSkippedAndFarLeftNodesDie) {
    SpinningMeshNode node;
    // Just below the limit of 0.001, so the rotation stays the identity. The limit applies to the
    // size of the angle: -0.001 further down does turn the node.
    node.spinThird = 0.0009f;
    node.spinFirst = 0.0f;
    node.spinSecond = 0.0f;
    node.update();
    EXPECT_FLOAT_EQ(node.rotation.col0.x, 1.0f);
    EXPECT_FLOAT_EQ(node.rotation.col0.y, 0.0f);
    node.spinThird = -0.001f;
    node.update();
    EXPECT_NE(node.rotation.col0.y, 0.0f);

    // Exactly -170 is still alive; the node dies only beyond it.
    node.position.x = -170.0f;
    node.update();
    EXPECT_FALSE(node.dead);
    node.position.x = -170.01f;
    node.update();
    EXPECT_TRUE(node.dead);
}

TEST(SpinningMeshNode, TurnsAboutThirdThenFirstThenSecondAxis) {
    SpinningMeshNode node;
    node.spinThird = 0.3f;
    node.spinFirst = 0.5f;
    node.spinSecond = 0.7f;
    // Rotations do not commute, so three different angles reveal a changed order. The entries
    // compared come from three different columns.
    node.update();
    Matrix3 expected;
    expected.rotateZ(0.3f);
    expected.rotateX(0.5f);
    expected.rotateY(0.7f);
    EXPECT_NEAR(node.rotation.col0.x, expected.col0.x, 1e-6f);
    EXPECT_NEAR(node.rotation.col1.z, expected.col1.z, 1e-6f);
    EXPECT_NEAR(node.rotation.col2.y, expected.col2.y, 1e-6f);
}

}  // namespace
