/*
 * Prepares the ending: it adds the final bonuses to the ship's score, turns the results and the
 * credits into one chain of text labels, and places the ship, planet, debris and ground. init()
 * fills the lists that do not depend on the game played, while enter() rebuilds the rest, because
 * the nodes are members reused from one ending to the next. profile and ship must be set before
 * enter(); the file system, texture manager and sound manager may be absent.
 */
#include "frontend/EndingState.h"

#include <cstdint>
#include <limits>

#include "engine/Globals.h"
#include "engine/Profile.h"
#include "engine/Random.h"
#include "media/Material.h"
#include "media/Renderer.h"
#include "media/RenderBucket.h"
#include "media/SoundManager.h"
#include "media/TextureManager.h"
#include "player/PlayerShip.h"
#include "world/Ground.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr int kBonusField = 10;

const char* const kGroundFile = "end/end.ground";
const char* const kCreditsMusic = "data/bin/end_credits.bin";
const char* const kCinematicMusic = "data/bin/cinematic.bin";
const char* const kPlanetSound = "sounds/planet.wav";
const char* const kDebrisMeshes[3] = {"ast_l_01.lml", "ast_l_02.lml", "ast_l_03.lml"};

// The generator's value scaled to 0..1, both ends included.
float randomUnit() {
    return static_cast<float>(Random::next()) * (1.0f / 32767.0f);
}

// Spaces in front up to the field width; a longer text is shown whole.
std::string rightAligned(const std::string& text) {
    const int missing = kBonusField - static_cast<int>(text.size());
    // Without this test, a text longer than the field would turn a negative count into a huge
    // unsigned one.
    return missing > 0 ? std::string(static_cast<size_t>(missing), ' ') + text : text;
}

// Very many bought lives would carry the score past the 32-bit range: it stops at the top.
int32_t saturated(int64_t value) {
    const int64_t top = std::numeric_limits<int32_t>::max();
    // Callers add in 64 bits and clamp afterwards, so the sum itself cannot wrap; a negative value
    // becomes 0.
    return static_cast<int32_t>(value > top ? top : (value < 0 ? 0 : value));
}

// One block of the credits: the heading, one blank line, the entries, then emptyAfter blank lines.
struct CreditsSection {
    const char* heading;
    std::vector<const char*> entries;
    int emptyAfter;
};

// Our people: four programmers, a composer and his studio, the designer, the 3D artist...
const char* const kProgrammers[4] = {"TOMAS VELLINGER", "ISEULT MARAVAN", "BRUNO KESSLEROTH", "NADIA OSTROVEL"};
const char* const k3dArtist = "OSKAR BLEMMING";

const std::vector<CreditsSection>& creditsSections() {
    static const std::vector<CreditsSection> sections = {
        {"- PROGRAMMERS -", {kProgrammers[0], kProgrammers[1], kProgrammers[2], kProgrammers[3]}, 3},
        {"- MUSIC AND SOUND DESIGN -", {"LUCIEN DRAVOIS", "ECHOFORGE AUDIO"}, 3},
        {"- LEAD DESIGNER -", {"MARGAUX TELLIER"}, 3},
        {"- 3D ARTIST -", {k3dArtist}, 3},
        {"- 2D ARTISTS -", {k3dArtist, kProgrammers[3], "PELLA VOSKUIJL"}, 2},
        {"- LEVEL DESIGN -", {kProgrammers[1], kProgrammers[0]}, 3},
        {"- BETA TESTERS -", {"RAFE DUNMORROW", "CLEO ANTHARIS", "VIKTOR SAMBELL"}, 3},
        {"- THANKS TO -",
         {"HELGA MORRISETTE", "PIOTR ZAVELSKI", "AMELIE FONTRAILLE", "CAPTAIN WOBBLE", "ZEROGRAV",
          "GUNNAR ELDTRASK", "YOLANDE PERCEVAL", "DIMITRI OKONELLE", "STARLINE PIXELWORKS", "FERN HALLOWAY",
          "MATTEO BRISCANDI", "SOLVEIG ARNHOLT", "QUENTIN LAVASSEUR", "ODILE MARCHBANKS", "RUFUS TEMPLEMORE"},
         1},
    };
    return sections;
}

}  // namespace

float EndingState::lightPhase = 0.0f;

EndingState::~EndingState() { delete ground; }

void EndingState::init() {
    // setupScene() deletes whatever this holds, so it has to start as null.
    ground = nullptr;
    showcaseModels = {{"bomber.lml", -50.0f},      {"boss_ville.lml", -50.0f},  {"dagger.lml", -50.0f},
                      {"freg.lml", -50.0f},        {"bluebaleine.lml", -50.0f}, {"crapor.lml", -60.0f}};
    static const char* const kGroups[9][2] = {
        {"boss_ville.lml", "ybody.lml"},   {"dagger.lml", "dwing.lml"}, {"bluebaleine.lml", "millent.lml"},
        {"dagger.lml", "dwing.lml"},       {"bomber.lml", "littlebomber.lml"}, {"coquor.lml", "trenor.lml"},
        {"freg.lml", "8wing.lml"},         {"big_turtle.lml", "turtle.lml"}, {"boss_desert.lml", "valkyrie.lml"},
    };
    paradeRecords.clear();
    // Each group yields three records, its first mesh once and its second mesh twice with opposite
    // signs of 0.1. Nine groups make 27 records, and their order is kept.
    for (const auto& group : kGroups) {
        paradeRecords.emplace_back(group[0], Vector3(-7.0f, -10.0f, -800.0f), 5.0f, 0.0f, 0);
        paradeRecords.emplace_back(group[1], Vector3(-12.0f, 0.0f, -800.0f), 5.0f, 0.1f, 0);
        paradeRecords.emplace_back(group[1], Vector3(-7.0f, 10.0f, -800.0f), 5.0f, -0.1f, 120);
    }
    // This override replaces State::init(), so the timer has to be started here.
    initTimer();
}

int32_t EndingState::perLifeBonus() const {
    // The special modes are tested first because they are played at difficulty 1 and would
    // otherwise earn the NORMAL amount of 200000. HARD gives (2 + 1) * 100000 = 300000.
    if (profile->swarmMode)
        return 400000;
    if (profile->turboMode)
        return 500000;
    return (profile->difficulty + 1) * 100000;
}

void EndingState::line(const std::string& text) { texts.push_back(TextLabel(text)); }

void EndingState::emptyLines(int count) {
    for (int i = 0; i < count; ++i)
        line("");
}

void EndingState::appendEndOfGameBlock() {
    line("WELL DONE COMMANDER!");
    emptyLines(1);
    line("NOW THAT OUR ENEMY HEADQUARTERS HAVE BEEN BURNT TO ASHES");
    line("THE EVIL EMPIRE SHALL COLLAPSE IN NO TIME.");
    emptyLines(1);
    line("YOUR SKILLS AND BRAVERY WILL BE REMEMBERED FOR GENERATIONS,");
    line("AS THE LEGENDARY HERO YOU ARE.");
    emptyLines(12);

    // The score is changed in place, so this block must run once per finished game. On NORMAL with
    // three lives and no loading, 2000000 + 600000 + 3000000 = 5600000 points are added.
    const int64_t perLife = perLifeBonus();
    const int32_t completed = saturated(perLife * 10);
    // Clamped after each addition, so the score stays within 32 bits before the next bonus is
    // added.
    ship->score = saturated(int64_t(ship->score) + completed);
    const int32_t lives = saturated(int64_t(ship->lives) * perLife);
    ship->score = saturated(int64_t(ship->score) + lives);
    int64_t noLoading = 0;
    if (!profile->savedGameUsed) {
        noLoading = profile->difficulty == 0 ? 1000000 : (profile->difficulty == 1 ? 3000000 : 5000000);
        // Comes on top of the difficulty's amount: SWARM at difficulty 1 gets 3000000 + 2000000 =
        // 5000000, and TURBO gets 7000000.
        if (profile->swarmMode)
            noLoading += 2000000;
        else if (profile->turboMode)
            noLoading += 4000000;
    }
    ship->score = saturated(int64_t(ship->score) + noLoading);

    // The three labels have equal length and the amounts are padded to ten characters, which lines
    // the figures up in a fixed-width font.
    line("GAME COMPLETED BONUS  : " + rightAligned(formatNumber(completed)));
    line("REMAINING LIVES BONUS : " + rightAligned(formatNumber(lives)));
    line("NO LOADING BONUS      : " + rightAligned(formatNumber(saturated(noLoading))));
    emptyLines(1);
    line("FINAL SCORE : " + formatNumber(ship->score));
    emptyLines(2);

    // What leaving the ending is about to unlock, from the flags as they stand now.
    if (!profile->swarmUnlocked) {
        // Only the message is chosen here; the unlock flags themselves do not change.
        if (profile->difficulty == 0)
            line("FINISH THE GAME IN A HARDER DIFFICULTY LEVEL TO UNLOCK SWARM MODE");
        else
            line("SWARM MODE ENABLED!");
    } else if (!profile->turboUnlocked) {
        if (profile->swarmMode)
            line("TURBO MODE ENABLED!");
        else
            line("FINISH THE GAME IN SWARM MODE TO UNLOCK TURBO MODE");
    } else if (profile->turboMode) {
        line("CONGRATULATIONS! YOU HAVE BEATEN THE GAME IN EVERY DIFFICULTY SETTINGS.");
        line("YOU ARE THE BEST KRAIL OSKIR PILOT EVER!");
    } else {
        // Takes the place of a message line, so the credits do not move up when there is nothing
        // to announce.
        emptyLines(1);
    }
}

void EndingState::appendCreditsBlock() {
    emptyLines(35);
    line("KRAIL OSKIR CREDITS");
    emptyLines(2);
    for (const CreditsSection& section : creditsSections()) {
        line(section.heading);
        emptyLines(1);
        for (const char* entry : section.entries)
            line(entry);
        emptyLines(section.emptyAfter);
    }
}

void EndingState::chainLabels() {
    // Only once every line is in: the vector must not move a label after it has been linked.
    for (size_t i = 1; i < texts.size(); ++i) {
        TextLabel& label = texts[i];
        // Each label hangs from the one before it, so the offsets add up: label 5 lies five units
        // below label 0, and moving the first label moves the whole column.
        texts[i - 1].addChild(&label);
        label.position.y = -1.0f;
        // Set together with position, or the first interpolated frames would slide the line down
        // from its old place.
        label.previousPosition.y = -1.0f;
    }
}

void EndingState::setupScene() {
    // The cast gives null when no renderer is set or when it is of another kind; the camera is
    // then simply not installed.
    if (Renderer* r = dynamic_cast<Renderer*>(renderer))
        r->camera = &camera;

    delete ground;
    // Cleared before the new Ground is built: if its constructor throws, the destructor must not
    // meet the deleted pointer again.
    ground = nullptr;
    // Logic tests without an archive run the ending without its ground.
    if (gFileSystem)
        ground = new Ground(kGroundFile);

    if (gTextureManager) {
        sky.texture0 = gTextureManager->getTexture("3_2/ciel.tga");
        gTextureManager->getTexture("flamme2.tga");
        gTextureManager->getTexture("plasmaboom.tga");
        gTextureManager->getTexture("2_1/ciel.tga");
    }

    const Vector3 flamePositions[2] = {Vector3(-1.15f, 0.0f, -2.7f), Vector3(1.15f, 0.0f, -2.7f)};
    for (int i = 0; i < 2; ++i) {
        ParticleSystem& flame = shipFlames[i];
        if (gTextureManager)
            flame.texture0 = gTextureManager->getTexture("tir2.tga");
        flame.speed = -0.5f;
        flame.spinRange = 0.1f;
        flame.spread = 0.03f;
        flame.halfSize = 0.8f;
        flame.fadeStep = 30;
        flame.burst = 2;
        flame.position = flamePositions[i];
        flame.previousPosition = flamePositions[i];
    }

    shipModel.dead = 0;
    // The model is reused, and rotateX() turns the rotation it finds, so it starts from identity
    // to give the same pose in each ending.
    shipModel.rotation.setIdentity();
    shipModel.rotation.rotateX(-kPi / 2.0f);
    shipModel.position.set(0.0f, -35.0f, -60.0f);
    // The flames are added again below; without clearing, a second ending would have each of them
    // in the list twice.
    shipModel.children.clear();
    shipModel.setMesh("krailOskir.lml");
    shipModel.addChild(&shipFlames[0]);
    shipModel.addChild(&shipFlames[1]);
    shipModel.parent = nullptr;
    shipModel.updateTransform();
    // Makes the previous state equal to the new one, so that the ship is not blended in from where
    // the last ending left it.
    shipModel.storePrevious();
    shipModel.updateTransform();

    planet.setMesh("planetezestor.lml");
    // The block is the cached mesh's: the last ending left it red.
    if (planet.material) {
        planet.material->setAmbient(Vector3(0.8f, 0.8f, 0.8f));
        planet.material->setDiffuse(Vector3(0.8f, 0.8f, 0.8f));
        planet.material->setSpecular(Vector3(0.8f, 0.8f, 0.8f));
        planet.material->setEmission(Vector3(0.0f, 0.0f, 0.0f));
    }
    planet.bucket = RenderBucket::LitPlain;

    for (int i = 0; i < kDebrisCount; ++i) {
        MeshNode& piece = debris[i];
        const int meshIndex = Random::next() % 3;
        piece.setMesh(kDebrisMeshes[meshIndex]);

        Matrix3 frame;
        // Each random value gets its own variable, which fixes the order of the draws; inside one
        // expression the order of calls would be up to the compiler.
        const float turn = randomUnit();
        // Maps 0..1 to a turn between -90 and +90 degrees.
        frame.rotateY(turn * kPi - kPi / 2.0f);
        const float coin = randomUnit();
        const float tilt = randomUnit();
        // The tilt is 0.1 to 0.4 radians to either side and never close to zero: a draw of 0.5
        // gives 0.25 or -0.25.
        if (coin < 0.5f)
            frame.rotateX(tilt * 0.3f + 0.1f);
        else
            frame.rotateX(-0.1f - tilt * 0.3f);
        const Vector3 direction = frame.col2;

        const float distance = randomUnit();
        // Places the piece 10 to 60 units out along its direction; the next lines then push it 500
        // to 800 units back along z.
        piece.position = direction * (distance * 50.0f + 10.0f);
        const float depth = randomUnit();
        piece.position.z -= depth * 300.0f + 500.0f;
        const float speed = randomUnit();
        // The velocity uses the same direction as the offset, so pieces move outward, at up to 10
        // units.
        debrisVelocity[i] = direction * (speed * 10.0f);
        const float spinA = randomUnit();
        // The spin scales with the speed along z: a draw of 0.5 at z speed 4 gives 0.5 * 4 * 0.1 -
        // 0.05 = 0.15.
        debrisSpinA[i] = spinA * debrisVelocity[i].z * 0.1f - 0.05f;
        const float spinB = randomUnit();
        debrisSpinB[i] = spinB * debrisVelocity[i].z * 0.1f - 0.05f;
        // The pieces join the scene mid-step: without this their first frame would be drawn
        // half-way from wherever the last ending left them.
        piece.parent = nullptr;
        piece.updateTransform();
        piece.storePrevious();
    }
}

void EndingState::enter() {
    // Emptied before the labels, since entries from an earlier ending could still refer to them.
    renderList.clear();
    texts.clear();
    appendEndOfGameBlock();
    appendCreditsBlock();
    chainLabels();
    setupScene();
    phase = 1;
    if (gSoundManager) {
        gSoundManager->loadMusic(kCreditsMusic);
        gSoundManager->loadMusic(kCinematicMusic);
        gSoundManager->preloadSounds({kPlanetSound});
    }
    // The state object is kept between endings, so the parade's progress has to be rewound by
    // hand.
    paradeSlot = 0;
    paradeDelay = 0;
    paradeWait = 0;
    paradeNext = 0;
    setupFlight();
    paradeEnabled = profile->swarmMode || profile->turboMode;
    finished = 0;
    // Comes last so that the time spent loading meshes and music above is not counted as elapsed
    // time in the first frame.
    resetTimer();
}

void EndingState::leave() {
    // The lists are emptied before the ground goes, so they cannot keep pointing to a deleted
    // node.
    State::clear();
    delete ground;
    ground = nullptr;
}
