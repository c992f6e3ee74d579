/*
 * Turns a height map into vertex arrays shared by triangle strips, then scrolls those strips,
 * scenery models and emitters toward negative x in a loop. load builds the grid first, since the
 * material and texture are set on the rows it creates, and reads the scenery last. scroll moves
 * the linked children, then brings in whatever is due at the right edge, using a separate index
 * and distance for each kind. getHeight follows the same row index, so its samples keep step with
 * the strips. Children are linked by address, so the vectors must not reallocate once scrolling
 * starts.
 */
#include "world/Ground.h"

#include <algorithm>
#include <cmath>

#include "engine/ConfigFile.h"
#include "engine/DataNumber.h"
#include "engine/Globals.h"
#include "engine/TokenFile.h"
#include "engine/VfsFile.h"
#include "engine/VirtualFileSystem.h"
#include "media/GrayImage.h"
#include "media/TextureManager.h"

namespace {
// A pixel of 255 stands 20 units high, one of 51 stands 4 and black lies at 0.
const float kHeightScale = 20.0f * (1.0f / 255.0f);
const float kVertexSpacing = 2.0f;
const float kBaseY = -20.0f;
const float kBaseZ = -110.0f;
const float kMeshLead = 75.0f;
const float kEmitterLead = 10.0f;
// Rows come back in while still shown with fewer; the normal pass reaches 4 vertices deep.
const uint32_t kMinRows = 51;
const uint32_t kMinHeight = 16;
const std::size_t kMeshFields = 17;
const std::size_t kEmitterFields = 21;

float toReal(const std::string& text) { return DataNumber::parseFloat(text); }
int toInt(const std::string& text) { return DataNumber::parseInt(text); }

// Splits the value at its colons, so 1:0.5:0 gives three numbers. Pieces past the third are
// ignored; an empty value yields one empty piece and is refused by the count below.
Vector3 readColour(const ConfigFile& file, const std::string& key, const std::string& fileName) {
    std::vector<std::string> pieces;
    const std::string value = file.get(key);
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = value.find(':', start);
        pieces.push_back(value.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    if (pieces.size() < 3)
        throw std::string("Ground.load : " + fileName + " : colour '" + key + "' needs three values r:g:b");
    return Vector3(toReal(pieces[0]), toReal(pieces[1]), toReal(pieces[2]));
}

Matrix3 readFrame(const std::vector<std::string>& row) {
    auto axis = [&row](std::size_t first) {
        return Vector3(toReal(row[first]), toReal(row[first + 1]), toReal(row[first + 2]));
    };
    return Matrix3(axis(5), axis(8), axis(11));
}

// The order of b and c does not matter, because a normal pointing down is flipped up. A triangle
// without area gives a zero vector, which adds nothing to the sum at a vertex.
Vector3 triangleNormal(const Vector3& a, const Vector3& b, const Vector3& c) {
    Vector3 n;
    n.cross(b - a, c - a);
    if (n.lengthSquared() > 0.0f)
        n.normalize();
    if (n.y < 0.0f)
        n = -n;
    return n;
}
}  // namespace

Ground::Ground(const std::string& fileName) {
    position = Vector3(0.0f, kBaseY, kBaseZ);
    previousPosition = position;
    load(fileName);
}

void Ground::load(const std::string& fileName) {
    ConfigFile file;
    {
        VfsFile member = gFileSystem->getFile(fileName);
        std::istringstream text = member.textStream();
        file.parse(text);
    }
    const float repeatX = file.getFloat("repeat_x");
    const float repeatZ = file.getFloat("repeat_z");
    offsetY = file.getFloat("delta_y");
    offsetZ = file.getFloat("delta_z");
    {
        VfsFile map = gFileSystem->getFile(file.get("height_map"));
        GrayImage image;
        image.load(map.getData(), map.getSize());
        buildGrid(image.pixels, image.width, image.height, repeatX, repeatZ);
    }
    Texture* texture = nullptr;
    if (gTextureManager) {
        TextureParams params = gTextureManager->defaults;
        params.anisotropic = 1;
        texture = gTextureManager->getTextureWithParams(file.get("texture"), params);
    }
    material.setDiffuse(readColour(file, "diffuse", fileName));
    material.setSpecular(readColour(file, "specular", fileName));
    material.setAmbient(readColour(file, "ambient", fileName));
    material.setEmission(readColour(file, "emissive", fileName));
    material.shininess = file.getFloat("shininess");
    for (GroundRow& row : rows) {
        row.material = &material;
        row.texture0 = texture;
    }
    {
        TokenFile scenery;
        VfsFile member = gFileSystem->getFile(file.get("back_seq"));
        std::istringstream text = member.textStream();
        scenery.parse(text);
        loadScenery(scenery.rows);
    }
    // The constructor's place was provisional; the offsets are known only after the file is read.
    // Setting previousPosition as well leaves no movement to blend between the two.
    position = Vector3(0.0f, kBaseY + offsetY, kBaseZ + offsetZ);
    previousPosition = position;
}

void Ground::buildGrid(const unsigned char* pixels, uint32_t width, uint32_t height, float repeatX, float repeatZ) {
    const uint32_t w = width;
    const uint32_t h = height;
    if (w % 2 != 0 || w / 2 < kMinRows || h < kMinHeight)
        throw std::string("Ground.load : height map of " + std::to_string(w) + " x " + std::to_string(h) +
                          " pixels is too small (needs an even width of at least " + std::to_string(2 * kMinRows) +
                          " and a height of at least " + std::to_string(kMinHeight) + ")");
    auto pixelHeight = [&](uint32_t column, uint32_t u) {
        return static_cast<float>(pixels[(h - 1 - u) * w + column]) * kHeightScale;
    };

    heights.assign(w / 2, std::vector<float>(h));
    for (uint32_t i = 0; i < w / 2; ++i)
        for (uint32_t u = 0; u < h; ++u)
            heights[i][u] = pixelHeight(2 * i, u);

    // The grid, two columns of margin on each side so every normal has neighbours. Strips and
    // normals only ever reach the even columns, so only those are kept.
    const uint32_t columns = w + 6;
    std::vector<Vector3> grid(static_cast<std::size_t>(columns / 2) * h);
    auto at = [&](uint32_t j, uint32_t u) -> Vector3& { return grid[static_cast<std::size_t>(j / 2) * h + u]; };
    for (uint32_t j = 0; j < columns; j += 2) {
        // Grid column 2 is image column 0, and the margins wrap round. With w at 128, grid column
        // 0 takes image column 126, 130 takes 0 and 132 takes 2.
        int source = static_cast<int>(j) - 2;
        if (source < 0)
            source += static_cast<int>(w);
        else if (source >= static_cast<int>(w))
            source -= static_cast<int>(w);
        for (uint32_t u = 0; u < h; ++u)
            at(j, u) = Vector3(kVertexSpacing * j, pixelHeight(static_cast<uint32_t>(source), u), kVertexSpacing * u);
    }
    // Vertex normals from the six triangles around the vertex; the edge lines keep straight up.
    // Only the vertices the strips use need one.
    auto vertexNormal = [&](uint32_t j, uint32_t u) {
        // The far neighbour lies up to 4 lines back and the near one at least 2 ahead, so these
        // lines have no complete ring of neighbours.
        if (u < 4 || u > h - 3)
            return Vector3(0.0f, 1.0f, 0.0f);
        const uint32_t s = u > h / 2 ? 2 : 4;
        const Vector3& c = at(j, u);
        const Vector3& east = at(j + 2, u);
        const Vector3& west = at(j - 2, u);
        const Vector3& near = at(j, u + s);
        const Vector3& far = at(j, u - s);
        const Vector3& eastFar = at(j + 2, u - s);
        const Vector3& westNear = at(j - 2, u + s);
        Vector3 sum = triangleNormal(c, east, eastFar);
        sum += triangleNormal(c, eastFar, far);
        sum += triangleNormal(c, west, westNear);
        sum += triangleNormal(c, westNear, near);
        sum += triangleNormal(c, east, near);
        sum += triangleNormal(c, far, west);
        return sum.normalize();
    };

    // Each column's strip vertices from the near edge inwards: every second line, every fourth
    // past the middle.
    auto nextLine = [h](int u) { return u - (u > static_cast<int>(h / 2) ? 2 : 4); };
    uint32_t perColumn = 0;
    // With h at 64 the lines run 62, 60 down to 32, then 28, 24 down to 4: 23 vertices. u is
    // signed because the last step can go below zero.
    for (int u = static_cast<int>(h) - 2; u >= 1; u = nextLine(u))
        ++perColumn;
    const std::size_t vertexCount = static_cast<std::size_t>(w / 2 + 1) * perColumn;
    positions.clear();
    normals.clear();
    texCoords.clear();
    positions.reserve(vertexCount);
    normals.reserve(3 * vertexCount);
    texCoords.reserve(2 * vertexCount);
    rowCount = 0;
    vertsPerColumn = 0;
    // One column more than the image has pairs: the last repeats the first, so the final strip
    // joins the start of the loop without a gap. With w at 128 that is 65 columns and 64 rows.
    for (uint32_t j = 2; j < w + 4; j += 2) {
        uint32_t emitted = 0;
        for (int u = static_cast<int>(h) - 2; u >= 1; u = nextLine(u)) {
            const Vector3 n = vertexNormal(j, static_cast<uint32_t>(u));
            positions.push_back(at(j, static_cast<uint32_t>(u)));
            normals.push_back(static_cast<int16_t>(n.x * 32767.0f));
            normals.push_back(static_cast<int16_t>(n.y * 32767.0f));
            normals.push_back(static_cast<int16_t>(n.z * 32767.0f));
            // The last column gets repeatX, so a whole number there lets the texture meet itself
            // at the seam. In depth the texture advances by repeatZ over 64 lines.
            texCoords.push_back(static_cast<float>(j - 2) * repeatX / static_cast<float>(w));
            texCoords.push_back(static_cast<float>(u) * repeatZ / 64.0f);
            ++emitted;
        }
        vertsPerColumn = emitted;
        ++rowCount;
    }
    // 65536 vertices are still allowed, as their indices run from 0 to 65535. The test comes
    // before the 16-bit casts below, which would otherwise wrap silently.
    if (positions.size() > 65536)
        throw std::string("Ground.load : height map of " + std::to_string(w) + " x " + std::to_string(h) +
                          " pixels gives too many vertices for 16-bit strips");

    rows.clear();
    rows.reserve(rowCount - 1);
    for (uint32_t k = 0; k + 1 < rowCount; ++k) {
        rows.emplace_back();
        GroundRow& row = rows.back();
        row.positions = &positions;
        row.normals = &normals;
        row.texCoords = &texCoords;
        row.bucket = 3;
        row.material = &material;
        row.indices.reserve(2 * vertsPerColumn);
        // Indices alternate between the two columns, as a triangle strip needs. With 23 vertices
        // per column, row 0 starts 0, 23, 1, 24.
        for (uint32_t i = 0; i < vertsPerColumn; ++i) {
            row.indices.push_back(static_cast<uint16_t>(k * vertsPerColumn + i));
            row.indices.push_back(static_cast<uint16_t>((k + 1) * vertsPerColumn + i));
        }
    }
    loopLength = static_cast<float>(rowCount - 1) * kRowSpacing;
}

// The mesh rows come first; from the first row of another kind on, rows are read as emitters until
// one has three fields or fewer, which ends the reading without an error.
void Ground::loadScenery(const std::vector<std::vector<std::string>>& file) {
    meshes.clear();
    meshPositions.clear();
    emitters.clear();
    emitterPositions.clear();
    meshes.reserve(file.size());
    emitters.reserve(file.size());
    std::size_t r = 0;
    for (; r < file.size() && !file[r].empty() && file[r][0] == "mesh"; ++r) {
        const std::vector<std::string>& row = file[r];
        if (row.size() < kMeshFields)
            throw std::string("Ground.load : scenery row " + std::to_string(r + 1) + " has " +
                              std::to_string(row.size()) + " fields, a mesh row needs 17");
        meshes.emplace_back();
        SpinningMeshNode& mesh = meshes.back();
        // Kept apart from the node because scrolling changes the node's own x. scroll takes
        // entries in file order, so a later one with a smaller x waits for those before it.
        meshPositions.push_back(toReal(row[2]));
        mesh.position = Vector3(toReal(row[2]), toReal(row[3]), toReal(row[4]));
        mesh.previousPosition = mesh.position;
        mesh.rotation = readFrame(row);
        mesh.previousRotation = mesh.rotation;
        mesh.spinSecond = toReal(row[14]);
        mesh.spinThird = toReal(row[15]);
        mesh.spinFirst = toReal(row[16]);
        if (gMeshManager)
            mesh.setMesh(row[1]);
        mesh.castsShadow = 0;
        mesh.bucket = 3;
    }
    for (; r < file.size() && file[r].size() > 3; ++r) {
        const std::vector<std::string>& row = file[r];
        if (row.size() < kEmitterFields)
            throw std::string("Ground.load : scenery row " + std::to_string(r + 1) + " has " +
                              std::to_string(row.size()) + " fields, an emitter row needs 21");
        emitters.emplace_back();
        ParticleSystem& emitter = emitters.back();
        emitterPositions.push_back(toReal(row[2]));
        emitter.position = Vector3(toReal(row[2]), toReal(row[3]), toReal(row[4]));
        emitter.previousPosition = emitter.position;
        emitter.rotation = readFrame(row);
        emitter.previousRotation = emitter.rotation;
        emitter.burst = static_cast<uint32_t>(toInt(row[14]));
        emitter.fadeStep = static_cast<uint32_t>(toInt(row[15]));
        emitter.spinRange = toReal(row[16]);
        emitter.spread = toReal(row[17]);
        emitter.halfSize = toReal(row[18]);
        emitter.speed = toReal(row[19]);
        // The emitter counts a period of 0 as 1; a negative one must not wrap round to billions.
        const int period = toInt(row[20]);
        emitter.period = static_cast<uint32_t>(period < 0 ? 0 : period);
        if (gTextureManager)
            emitter.texture0 = gTextureManager->getTexture(row[1]);
        emitter.dieOffScreen = 1;
    }
}

// Both x values are set so that a recycled node is not blended across the screen from where it
// left. y and z keep their values.
void Ground::bringIn(Node& node, float x) {
    node.dead = 0;
    node.position.x = x;
    node.previousPosition.x = x;
    // A node still on screen when its turn comes again is only moved, never linked twice.
    if (std::find(children.begin(), children.end(), &node) == children.end())
        addChild(&node);
    else
        node.parent = this;
}

// The children move before anything is brought in, since the entry positions already include this
// step.
void Ground::scroll(float dy) {
    for (Node* child : children)
        child->position.x -= dy;

    scrollAccum += dy;
    // A large step can bring in several rows. From 0 with dy at 10, one row's left edge lands at
    // 84 and the next at 88, leaving 2.
    while (scrollAccum >= kRowSpacing && !rows.empty()) {
        scrollAccum -= kRowSpacing;
        GroundRow& row = rows[nextRow];
        bringIn(row, kEntryX - scrollAccum - row.firstVertexX());
        nextRow = (nextRow + 1) % static_cast<uint32_t>(rows.size());
    }

    if (!meshes.empty()) {
        meshDistance += dy;
        // A mesh at 100 is due once the distance passes 25; at 26 it enters at 164, well beyond
        // the edge where the rows come in.
        while (meshPositions[nextMesh] < meshDistance + kMeshLead) {
            bringIn(meshes[nextMesh], kEntryX - (meshDistance - meshPositions[nextMesh]));
            if (++nextMesh == meshes.size()) {
                nextMesh = 0;
                // Going back by one loop makes the first position comparable again. loopLength
                // must be above zero or this loop would not end; buildGrid gives at least 204.
                meshDistance -= loopLength;
            }
        }
    }
    if (!emitters.empty()) {
        emitterDistance += dy;
        while (emitterPositions[nextEmitter] < emitterDistance + kEmitterLead) {
            bringIn(emitters[nextEmitter], kEntryX - (emitterDistance - emitterPositions[nextEmitter]));
            if (++nextEmitter == emitters.size()) {
                nextEmitter = 0;
                emitterDistance -= loopLength;
            }
        }
    }
}

float Ground::getHeight(float x, float z) {
    if (heights.empty())
        return position.y;
    const int count = static_cast<int>(heights.size());
    // The point and the ground's offset can come from data files, far outside the ground.
    const int k = DataNumber::toInt((kEntryX - x) / kRowSpacing) % count;
    // k counts rows back from the entry edge. x = 50 gives 10, so with nextRow at 3 and 64 rows
    // the index is -7, which wraps to 57.
    int row = (static_cast<int>(nextRow) - k) % count;
    if (row < 0)
        row += count;
    const int col = DataNumber::toInt((z - position.z) / kVertexSpacing);
    const std::vector<float>& line = heights[static_cast<std::size_t>(row)];
    if (col < 0 || col >= static_cast<int>(line.size()))
        return position.y;
    return line[static_cast<std::size_t>(col)] + position.y;
}
