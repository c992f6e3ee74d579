/*
 * Checks the shop's page: what it shows for each item, what it charges, how a purchase or a trade
 * changes the ship, and how the demonstrations behave. An item is chosen with show() or the NEXT
 * and PREV buttons, and the following step works out its status and price; BUY then acts on that
 * price, so a step has to come between choosing and buying. Weapons are the ship's own objects,
 * shared with the demonstration ship, which is why several tests check that their levels come back
 * unchanged. Tests that loop over cases reset the ship or leave the shop between them.
 */
#include "tests/frontend/ShopFixture.h"

#include "player/Projectile.h"
#include "world/Hud.h"

namespace {

class ShopStateTest : public ShopFixture {};

const Vector3 kWhite(1.0f, 1.0f, 1.0f);
const Vector3 kRed(1.0f, 0.3f, 0.3f);
// Weapon status lines are tinted by kind, primary or secondary; charges and lives use white, and
// red once the charges are full.
const Vector3 kPrimary(1.0f, 0.8f, 0.4f);
const Vector3 kSecondary(0.4f, 0.9f, 0.7f);

TEST_F(ShopStateTest, EnteringShowsTheExtraLifeWithTheFocusOnNextAndTheStageCaption)
{
    // The stage is the one just finished, and the caption names the next, three to a group: 4
    // gives group 4 / 3 + 1 = 2 and place 4 % 3 + 1 = 2, so "2-2". Stage 12 would start a fifth
    // group and is the final stage instead.
    const struct {
        int stage;
        const char* caption;
    } cases[] = {{1, "ENTERING STAGE 1-2"}, {4, "ENTERING STAGE 2-2"}, {11, "ENTERING STAGE 4-3"},
                 {12, "ENTERING FINAL STAGE"}};
    for (const auto& c : cases) {
        profile.stage = c.stage;
        enter();
        EXPECT_EQ(shop.captionLabel.text, c.caption) << c.stage;
        EXPECT_EQ(shop.itemNameLabel.text, "EXTRA LIFE");
        EXPECT_EQ(focusCaption(), "NEXT");
        EXPECT_EQ(shop.focusManager.escape, nullptr);
        EXPECT_EQ(gGame, &shop);
        EXPECT_EQ(gWeaponGame, &shop);
        // Weapons fall silent from entering to leaving; if leave() did not switch the sounds back
        // on, the game after the shop would stay mute.
        EXPECT_FALSE(weaponSoundsEnabled);
        shop.leave();
        EXPECT_TRUE(weaponSoundsEnabled);
    }
}

TEST_F(ShopStateTest, TheHudShowsTheStocksAndTheCashInEveryMode)
{
    for (uint8_t swarm : {0, 1}) {
        profile.swarmMode = swarm;
        enter();
        const std::vector<Node*>& shown = shop.hud->children;
        // A part counts as shown when its address is among the HUD's children, whatever its text
        // says.
        auto has = [&shown](const Node& n) { return std::find(shown.begin(), shown.end(), &n) != shown.end(); };
        EXPECT_TRUE(has(shop.hud->bombIcons[0])) << int(swarm);
        // Hidden in a swarm game as well, not only in a normal one.
        EXPECT_FALSE(has(shop.hud->energyGauge)) << int(swarm);
        EXPECT_TRUE(has(shop.hud->livesLabel));
        EXPECT_TRUE(has(shop.hud->cashLabel));
        EXPECT_FALSE(has(shop.hud->scoreLabel)) << "the caption stands there";
        EXPECT_FALSE(has(shop.hud->clockLabel));
        EXPECT_FALSE(has(shop.hud->fpsLabel));
        shop.leave();
    }
}

TEST_F(ShopStateTest, CashAndPricesArePaddedToEightCharacters)
{
    // The amount is padded to eight characters after "CASH  : ". 1,234,567 needs nine and is
    // written in full, not cut.
    const struct {
        int cash;
        const char* text;
    } cases[] = {{500, "CASH  :      500"}, {12500, "CASH  :   12,500"}, {0, "CASH  :        0"},
                 {1234567, "CASH  : 1,234,567"}};
    enter();
    for (const auto& c : cases) {
        ship.cash = c.cash;
        step();
        EXPECT_EQ(shop.cashLabel.text, c.text);
    }
    // The minus sign counts towards the eight characters: seven for -17,700 and one space.
    EXPECT_EQ(ShopState::amountText(-17700), " -17,700");
}

TEST_F(ShopStateTest, ChargeAndLifePricesFollowTheStageAndTheDifficulty)
{
    // Prices grow evenly with the stage. A charge adds 50, 75 or 100 a stage by difficulty and a
    // life adds 250, 350 or 450, so a charge at stage 6 on the middle difficulty costs 225 + 5 *
    // 75 = 600.
    const struct {
        int stage;
        int charge[3];
        int life[3];
    } cases[] = {
        {1, {150, 225, 250}, {450, 650, 850}},
        {2, {200, 300, 350}, {700, 1000, 1300}},
        {6, {400, 600, 750}, {1700, 2400, 3100}},
        {12, {700, 1050, 1350}, {3200, 4500, 5800}},
    };
    // Two different stocks, so that a status line reading the wrong one is noticed.
    ship.lives = 4;
    ship.bombs = 2;
    for (const auto& c : cases) {
        for (int d = 0; d < 3; ++d) {
            profile.stage = c.stage;
            profile.difficulty = d;
            enter();
            show(ShopContext::kCharge);
            EXPECT_EQ(shop.context.price, c.charge[d]) << c.stage << " " << d;
            EXPECT_EQ(shop.itemStatusLabel.text, "CURRENT STOCK : 2");
            show(ShopContext::kExtraLife);
            EXPECT_EQ(shop.context.price, c.life[d]) << c.stage << " " << d;
            EXPECT_EQ(shop.itemStatusLabel.text, "CURRENT STOCK : 4");
            EXPECT_EQ(rgb(shop.itemStatusLabel.colour), rgb(kWhite));
            shop.leave();
        }
    }
}

TEST_F(ShopStateTest, WeaponStatusAndPriceDependOnWhatIsFitted)
{
    struct Case {
        const char* what;
        Weapon* primary;
        int primaryLevel;
        Weapon* secondary;
        int secondaryLevel;
        int item;
        const char* status;
        int price;
        Vector3 colour;
    };
    // Marks an item that cannot be bought; the price label is then left empty.
    const int none = ShopContext::kNotForSalePrice;
    // The price of another weapon has the fitted one's value taken off, so it can fall below zero,
    // as for the pulse gun against the sonic waves. Primaries stop at level 7 and the hornets at
    // 5; a level past the top must read as the maximum too, not as one more upgrade.
    const Case cases[] = {
        {"fitted primary upgrades", &ship.pulseGun, 1, nullptr, 0, 0, "UPGRADE TO LEVEL 2", 300, kPrimary},
        {"a higher upgrade", &ship.photonCannon, 4, nullptr, 0, 2, "UPGRADE TO LEVEL 5", 1050, kPrimary},
        {"another primary trades in", &ship.pulseGun, 5, nullptr, 0, 2, "PRIMARY WEAPON", 3000, kPrimary},
        {"a cheaper primary credits", &ship.sonicWaves, 1, nullptr, 0, 0, "PRIMARY WEAPON", -17700, kPrimary},
        {"top primary level", &ship.pulseGun, 7, nullptr, 0, 0, "MAXIMUM LEVEL REACHED", none, kPrimary},
        {"past the top (hand-made save)", &ship.pulseGun, 9, nullptr, 0, 0, "MAXIMUM LEVEL REACHED", none, kPrimary},
        {"no secondary fitted", &ship.pulseGun, 1, nullptr, 0, 1, "SECONDARY WEAPON", 1000, kSecondary},
        {"secondary trade-in", &ship.pulseGun, 1, &ship.sideShoot, 3, 9, "SECONDARY WEAPON", 16600, kSecondary},
        {"fitted secondary upgrades", &ship.pulseGun, 1, &ship.sideShoot, 2, 3, "UPGRADE TO LEVEL 3", 1000,
         kSecondary},
        {"top secondary level", &ship.pulseGun, 1, &ship.hornets, 5, 9, "MAXIMUM LEVEL REACHED", none, kSecondary},
    };
    enter();
    for (const Case& c : cases) {
        // Comes first, because it would undo the weapons and levels the case sets next.
        ship.reset();
        ship.primary = c.primary;
        c.primary->level = c.primaryLevel;
        ship.secondary = c.secondary;
        if (c.secondary)
            c.secondary->level = c.secondaryLevel;
        // Lies between the prices of the table, so both label colours occur: 1,050 is white, 3,000
        // red, and a credit is white.
        ship.cash = 2000;
        show(c.item);
        EXPECT_EQ(shop.itemNameLabel.text, shop.playerWeapons[c.item]->name) << c.what;
        EXPECT_EQ(shop.itemStatusLabel.text, c.status) << c.what;
        EXPECT_EQ(rgb(shop.itemStatusLabel.colour), rgb(c.colour)) << c.what;
        EXPECT_EQ(shop.context.price, c.price) << c.what;
        // The level raised for the demonstration is back after the step.
        EXPECT_EQ(c.primary->level, c.primaryLevel) << c.what;
        if (c.price == none) {
            EXPECT_EQ(shop.priceLabel.text, "") << c.what;
        } else {
            EXPECT_EQ(shop.priceLabel.text, "PRICE : " + ShopState::amountText(c.price)) << c.what;
            EXPECT_EQ(rgb(shop.priceLabel.colour), rgb(c.price > 2000 ? kRed : kWhite)) << c.what;
        }
    }
}

TEST_F(ShopStateTest, BuyPaysForUpgradesChargesAndLivesWithinTheCash)
{
    enter();
    // At stage 1 on the middle difficulty a charge costs 225 and a life 650, so 1000 becomes 775
    // or 350. A price equal to the cash is accepted, one unit short is refused, and five charges
    // are the limit.
    const struct {
        const char* what;
        int item;
        int cash, bombs;
        int cashAfter, levelAfter, bombsAfter, livesAfter;
    } cases[] = {
        {"upgrade", 0, 1000, 3, 700, 2, 3, 5},
        {"exactly the cash", 0, 300, 3, 0, 2, 3, 5},
        {"short of cash", 0, 299, 3, 299, 1, 3, 5},
        {"a fifth charge", ShopContext::kCharge, 1000, 4, 775, 1, 5, 5},
        {"no sixth charge", ShopContext::kCharge, 1000, 5, 1000, 1, 5, 5},
        {"a life", ShopContext::kExtraLife, 1000, 3, 350, 1, 3, 6},
    };
    for (const auto& c : cases) {
        // Puts the pulse gun back to level 1 and the lives to 5; otherwise the upgrade bought in
        // one row would carry over into the next.
        ship.reset();
        ship.cash = c.cash;
        ship.bombs = c.bombs;
        // The step inside show() sets the price that BUY is about to charge.
        show(c.item);
        shop.buyButton.activate();
        step();
        EXPECT_EQ(ship.cash, c.cashAfter) << c.what;
        EXPECT_EQ(ship.pulseGun.level, c.levelAfter) << c.what;
        EXPECT_EQ(ship.bombs, c.bombsAfter) << c.what;
        EXPECT_EQ(ship.lives, c.livesAfter) << c.what;
    }
    ship.bombs = 5;
    show(ShopContext::kCharge);
    EXPECT_EQ(shop.itemStatusLabel.text, "MAXIMUM STOCK REACHED");
    EXPECT_EQ(rgb(shop.itemStatusLabel.colour), rgb(kRed));

    // The last level of a fitted weapon, and a level past it, are never bought.
    for (int level : {7, 9}) {
        ship.pulseGun.level = level;
        ship.cash = 100000;
        show(0);
        // With an ordinary price and ample cash forced in, only the check on the weapon's level is
        // left to refuse the sale.
        shop.context.price = 300;  // whatever the step showed
        shop.buyButton.activate();
        EXPECT_EQ(ship.pulseGun.level, level);
        EXPECT_EQ(ship.cash, 100000);
    }
}

// A click already on BUY when the shop opens comes before anything was priced.
TEST_F(ShopStateTest, NothingIsSoldBeforeTheFirstPrice)
{
    // No cash at all still covers a price of nought, so a sale made before the first pricing would
    // show as a free life.
    ship.cash = 0;
    const int lives = ship.lives;
    // Called on the shop itself, since the fixture's enter() adds a step and would set the price
    // before the click.
    shop.enter();
    park(20.0f, 6.0f);
    setButton(true);
    step();
    EXPECT_EQ(focusCaption(), "BUY");
    EXPECT_EQ(ship.lives, lives);
    EXPECT_EQ(ship.cash, 0);
    // The same step that ignored the click has priced the extra life for stage 1 on the middle
    // difficulty.
    EXPECT_EQ(shop.context.price, 650);
}

TEST_F(ShopStateTest, ANewSecondaryWithNoneFittedNeedsNoQuestion)
{
    enter();
    ship.cash = 1500;
    // Item 1 costs 1000 with no secondary to trade in, which leaves 500 of the 1500.
    show(1);
    shop.buyButton.activate();
    step();
    EXPECT_EQ(ship.secondary, &ship.heatSeekerMissiles);
    EXPECT_EQ(ship.cash, 500);
    EXPECT_FALSE(isRoot(&shop.replaceDialog));
    EXPECT_EQ(shop.itemStatusLabel.text, "UPGRADE TO LEVEL 2");
}

// The whole road with the keys: NEXT twice to the photon cannon, BUY, the question, YES or NO.
TEST_F(ShopStateTest, ReplacingAWeaponAsksFirstAndYesTradesTheOldOneIn)
{
    const struct {
        const char* what;
        std::vector<int> answer;
        bool replaced;
    } cases[] = {
        {"YES", {SDLK_LEFT, SDLK_RETURN}, true},
        {"NO", {SDLK_RETURN}, false},
        {"Escape", {SDLK_ESCAPE}, false},
    };
    for (const auto& c : cases) {
        ship.reset();
        ship.pulseGun.level = 5;
        ship.cash = 4000;
        enter();
        // The shop opens on the extra life, item 11. The first Enter on NEXT wraps round to item
        // 0, the next two go to 1 and then 2, the photon cannon.
        press(SDLK_RETURN);
        press(SDLK_RETURN);
        press(SDLK_RETURN);
        ASSERT_EQ(shop.itemNameLabel.text, "PHOTON CANNON") << c.what;
        EXPECT_EQ(shop.context.price, 3000);
        press(SDLK_LEFT);
        ASSERT_EQ(focusCaption(), "BUY");
        press(SDLK_RETURN);
        ASSERT_TRUE(isRoot(&shop.replaceDialog)) << c.what;
        EXPECT_EQ(shop.replaceDialog.questionLabel.text, "REPLACE PULSE GUN BY PHOTON CANNON ?");
        // The focus starts on NO and Escape leads there too, so a hasty key never gives a weapon
        // away; YES takes a deliberate LEFT first.
        EXPECT_EQ(focusCaption(), "NO");
        EXPECT_EQ(shop.focusManager.escape, &shop.replaceDialog.noButton);
        EXPECT_EQ(ship.cash, 4000) << "nothing is paid before the answer";
        for (int key : c.answer)
            press(key);
        step();
        EXPECT_FALSE(isRoot(&shop.replaceDialog)) << c.what;
        EXPECT_EQ(focusCaption(), "BUY") << c.what;
        if (c.replaced) {
            EXPECT_EQ(ship.primary, &ship.photonCannon);
            // The traded weapon drops to level 1 and the new one starts there: the five levels are
            // paid back through the price and do not carry over.
            EXPECT_EQ(ship.pulseGun.level, 1);
            EXPECT_EQ(ship.photonCannon.level, 1);
            EXPECT_EQ(ship.cash, 1000);
            EXPECT_EQ(shop.itemStatusLabel.text, "UPGRADE TO LEVEL 2");
        } else {
            EXPECT_EQ(ship.primary, &ship.pulseGun) << c.what;
            EXPECT_EQ(ship.pulseGun.level, 5);
            EXPECT_EQ(ship.cash, 4000);
        }
        shop.leave();
    }
}

TEST_F(ShopStateTest, ACheaperWeaponCreditsTheDifference)
{
    ship.primary = &ship.sonicWaves;
    ship.cash = 100;
    enter();
    show(0);
    shop.buyButton.activate();
    step();
    EXPECT_EQ(shop.context.question, "REPLACE SONIC WAVES BY PULSE GUN ?");
    // Answers YES directly on the context, without going through the dialog's keys. The price is
    // -17700, so paying it raises the cash from 100 to 17800.
    ReplaceWeaponDialog::confirm(shop.context);
    EXPECT_EQ(ship.primary, &ship.pulseGun);
    EXPECT_EQ(ship.cash, 17800);
}

TEST_F(ShopStateTest, SwarmGamesBrowseOnlyWhatTheirShipCarries)
{
    profile.swarmMode = 1;
    enter();
    // A swarm game offers six items, so six presses go once round and end on 11 again. That is
    // also where the way down has to start.
    std::vector<int> up, down;
    for (int i = 0; i < 6; ++i) {
        shop.nextButton.activate();
        up.push_back(shop.context.selectedItem);
    }
    for (int i = 0; i < 6; ++i) {
        shop.prevButton.activate();
        down.push_back(shop.context.selectedItem);
    }
    EXPECT_EQ(up, (std::vector<int>{0, 2, 4, 6, 7, 11}));
    EXPECT_EQ(down, (std::vector<int>{7, 6, 4, 2, 0, 11}));
    // Outside swarm games no item is skipped: 11 wraps to 0, and back from 0 come 11 and then 10.
    profile.swarmMode = 0;
    shop.context.selectedItem = 11;
    shop.nextButton.activate();
    EXPECT_EQ(shop.context.selectedItem, 0);
    shop.prevButton.activate();
    shop.prevButton.activate();
    EXPECT_EQ(shop.context.selectedItem, 10);
}

TEST_F(ShopStateTest, OneDemonstrationAtATimeAndTheWeaponFiresIntoTheShop)
{
    enter();
    Node* demoShip = shop.demoShip.getNode();
    Node* bomb = shop.demoBomb->getNode();
    Node* life = &shop.extraLifeModel;
    // The order visits each model from a different one before it and goes from one weapon to
    // another through the charge and the life, so a model that is not taken down shows up as a
    // second root.
    const struct {
        int item;
        Node* shown;
    } cases[] = {{11, life}, {0, demoShip}, {3, demoShip}, {10, bomb}, {11, life}, {5, demoShip}, {10, bomb}};
    for (const auto& c : cases) {
        show(c.item);
        for (Node* n : {demoShip, bomb, life})
            EXPECT_EQ(isRoot(n), n == c.shown) << "item " << c.item;
    }

    // The demo ship carries the player's own weapon object, silently.
    show(0);
    // Firing uses the player's real gun, so whatever the demonstration changes on it must be put
    // back within the step.
    EXPECT_EQ(shop.demoShip.primary, &ship.pulseGun);
    EXPECT_EQ(shop.demoShip.secondary, nullptr);
    steps(4);
    EXPECT_FALSE(shop.playerShots.empty());
    EXPECT_FALSE(weaponSoundsEnabled);
    // Its shots keep flying when the charge is shown.
    const size_t flying = shop.playerShots.size();
    show(10);
    // An equal count means that no shot was removed and that the hidden ship fired no new one.
    EXPECT_EQ(shop.playerShots.size(), flying);

    // The charge pulses: the flash between 6 and 16, the rays in pairs of growing swing.
    for (int i = 0; i < 40; ++i) {
        step();
        // Read after the step, so it is the very phase the model was just drawn from. A cosine
        // between -1 and 1 takes the flash from 6 to 16, rays 0 and 1 from 14 to 26, and ray 19
        // from 5 to 35.
        const float c = std::cos(demoBombPhase);
        const DemoBomb& b = *shop.demoBomb;
        EXPECT_FLOAT_EQ(b.sprite.halfSize, 5.0f * c + 11.0f);
        EXPECT_FLOAT_EQ(b.rays[0].length, 6.0f * c + 20.0f);
        EXPECT_FLOAT_EQ(b.rays[1].length, 6.0f * c + 20.0f);
        EXPECT_FLOAT_EQ(b.rays[19].length, 15.0f * c + 20.0f);
        EXPECT_GE(b.sprite.halfSize, 6.0f);
        EXPECT_LE(b.sprite.halfSize, 16.0f);
    }
    // The ship bobs on its own phase.
    show(2);
    EXPECT_FLOAT_EQ(shop.demoShip.model.position.y, 2.0f * std::cos(demoBobPhase));
    EXPECT_EQ(shop.demoShip.model.position.x, -15.0f);

    // The homing target sways far right, or in the turret's reach while the turret is shown.
    show(5);
    // The turret is item 5. For other weapons the target waits at 120, out on the far right.
    EXPECT_EQ(shop.noTarget.position.x, 58.0f);
    EXPECT_LE(std::fabs(shop.noTarget.position.y), 8.0f);
    // The previous position jumps along with the new one, so the target does not seem to sweep
    // across from 120 to 58 within one step.
    EXPECT_EQ(shop.noTarget.previousWorldPosition.x, 58.0f);
    show(1);
    EXPECT_EQ(shop.noTarget.position.x, 120.0f);
}

TEST_F(ShopStateTest, TheDemonstrationNeverSelfDestructsUnderTheUltimateCheat)
{
    profile.cheatEnabled = 1;
    profile.cheatAll = 1;
    ship.pulseGun.level = 4;
    enter();
    show(0);
    // One step would hide anything that builds up slowly. The long run also repeats the raising
    // and restoring of the gun's level, where a single slip would leave it off 4.
    steps(1300);
    EXPECT_EQ(shop.demoShip.mode, PlayerShip::kPlay);
    EXPECT_EQ(ship.pulseGun.level, 4);
}

TEST_F(ShopStateTest, SaveIsRefusedWhileACheatIsOnAndStartLeavesForTheGame)
{
    profile.cheatEnabled = 1;
    enter();
    press(SDLK_DOWN);
    ASSERT_EQ(focusCaption(), "START");
    press(SDLK_LEFT);
    ASSERT_EQ(focusCaption(), "SAVE");
    press(SDLK_RETURN);
    EXPECT_FALSE(isRoot(&shop.saveDialog));
    EXPECT_EQ(shop.captionLabel.text, "CHEATERS ARE NOT ALLOWED TO SAVE!");
    // The refusal has to stay readable, so later steps must not put the stage caption back.
    steps(30);
    EXPECT_EQ(shop.captionLabel.text, "CHEATERS ARE NOT ALLOWED TO SAVE!");
    // Escape means nothing on the shop's own page.
    press(SDLK_ESCAPE);
    EXPECT_EQ(focusCaption(), "SAVE");

    press(SDLK_RIGHT);
    // A single step with the key down, not press(): its second step would run a shop that has
    // already been left.
    step({SDLK_RETURN});
    EXPECT_EQ(shop.finished, 1);
    EXPECT_EQ(profile.nextStateId, Profile::Game);
    EXPECT_TRUE(shop.roots.empty());
    // Leaving for the game does not advance the stage; the shop hands it on as it was.
    EXPECT_EQ(profile.stage, 1);
}

}  // namespace
