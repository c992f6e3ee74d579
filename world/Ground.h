#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Vector3.h"
#include "media/Material.h"
#include "media/ParticleSystem.h"
#include "world/GroundBase.h"
#include "world/GroundRow.h"
#include "world/SpinningMeshNode.h"

// The scrolling relief of a stage, built from a grey height map. Rows, scenery models and
// emitters are recycled by index as the ground scrolls, so a short map gives an endless land.
class Ground : public GroundBase {
public:
    static constexpr float kRowSpacing = 2.0f + 2.0f;
    static constexpr float kEntryX = 90.0f;

    explicit Ground(const std::string& fileName);
    Ground(const Ground&) = delete;
    Ground& operator=(const Ground&) = delete;

    void scroll(float dy) override;
    float getHeight(float x, float z) override;
    virtual void load(const std::string& fileName);

    // Builds the grid from a W x H grey image (stored lines in file order).
    void buildGrid(const unsigned char* pixels, uint32_t width, uint32_t height, float repeatX, float repeatZ);
    // Reads the scenery rows of a sequence file.
    void loadScenery(const std::vector<std::vector<std::string>>& rowsOfFile);

    float meshDistance = 0.0f;
    float emitterDistance = 0.0f;
    float loopLength = 0.0f;
    float scrollAccum = 0.0f;
    uint32_t nextRow = 0;
    uint32_t nextMesh = 0;
    uint32_t nextEmitter = 0;
    std::vector<Vector3> positions;
    std::vector<int16_t> normals;
    std::vector<float> texCoords;
    std::vector<std::vector<float>> heights;
    std::vector<GroundRow> rows;
    std::vector<float> meshPositions;
    std::vector<SpinningMeshNode> meshes;
    std::vector<float> emitterPositions;
    std::vector<ParticleSystem> emitters;
    uint32_t vertsPerColumn = 0;
    uint32_t rowCount = 0;
    float offsetY = 0.0f;
    float offsetZ = 0.0f;
    ::material material;

private:
    void bringIn(Node& node, float x);
};
