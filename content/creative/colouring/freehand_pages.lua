-- The free-hand pages, in the menu's order.

local p, animals, creatures = require "props", require "animals", require "creatures"
local things, vehicles = require "things", require "vehicles"

local function snowflakes(places)
  return each(places, function(at) return put(at[1], at[2],
    round(6, function() return line "M0 0V-42M-11-36L0-25 11-36" end)) end)
end

local function lilyPad(x, y, scale)
  return put(x, y, shape("M0 0L64 22C10 44-90 34-90 0C-90-44 96-44 90 2Z", "forest"), scale)
end

return {
  {
    behind = {
      p.meadow(470), p.sun(880, 108), p.cloud(170, 100), put(150, 490, things.kennel()),
      put(850, 540, things.bone(), 1.1, { rotate = -14 }), p.tree(880, 450, 0.8), p.grass(160, 570),
    },
    subject = put(520, 570, animals.dog(), 1.12),
  },
  {
    behind = {
      p.air(), p.rainbow(750, 520, 360), p.ground(430), p.star(110, 100, 42), p.star(90, 290), p.star(900, 80),
      p.cloud(640, 90, 0.9), p.flower(110, 580, "pink", 0.9),
    },
    subject = put(480, 574, animals.unicorn(), 1.05),
  },
  {
    behind = {
      p.air(), p.sun(110, 108), p.cloud(850, 90), p.cloud(160, 520, 1.3), p.cloud(840, 500, 1.4), p.birds(450, 60),
    },
    subject = put(500, 290, vehicles.aeroplane(), 1.05, { rotate = 8 }),
  },
  {
    behind = { p.air(), p.sun(880, 104), p.cloud(600, 90, 0.9), put(100, 440, things.reeds(), 1.15), p.waves(390) },
    subject = put(450, 520, creatures.duck(), 1.08),
    front = { put(850, 530, creatures.duck(), 0.5), p.waves(490, "blue", -85), p.fish(160, 560, "orange", true) },
  },
  {
    behind = {
      p.seabed(), p.seaweed(100, 560), p.bubbles(170, 190), p.fish(860, 110, "orange"), p.fish(900, 260, "pink"),
      p.starfish(880, 536), p.shell(262, 584),
    },
    subject = put(500, 290, creatures.octopus(), 1.08),
  },
  {
    behind = {
      p.meadow(480), p.sun(104, 104), p.cloud(860, 96), p.pine(96, 520), p.pine(906, 520),
      shape("M440 540H560L630 630H370Z", "sand"),
    },
    subject = put(500, 546, things.castle()),
  },
  {
    behind = {
      p.meadow(460), p.barn(872, 420, 0.9), p.sun(110, 106), p.cloud(620, 90), p.flower(110, 570, "orange"),
      p.grass(850, 570),
    },
    subject = put(480, 574, animals.cow(), 1.12),
  },
  {
    behind = {
      p.room(480, "lilac"), p.planet(160, 140), p.star(850, 120, 50), p.star(910, 280), p.star(110, 340),
      p.gift(140, 560, "green"), p.ball(860, 570),
    },
    subject = put(500, 574, things.robot(), 1.1),
  },
  {
    behind = {
      p.air(), p.ground(540), tube("M1030 60Q900 70 790 44", 26, "brown"), p.leaf(800, 46, -110),
      put(890, 200, things.hive()), p.cloud(130, 90), p.flower(110, 580, "red", 1.2), p.tulip(880, 590, "purple"),
      p.flower(730, 596, "blue", 0.75), p.grass(380, 580),
    },
    subject = put(490, 300, creatures.bee(), 1.08),
  },
  {
    behind = {
      p.room(500), p.notes(290, 130, "red", -10), p.note(470, 110, "purple", -8), p.notes(720, 380, "blue", 8),
      p.star(200, 300),
      put(500, 0, both { marked(shape("M320-10Q330 240 450 350Q410 440 410 540H520V-10Z", "red"),
        line "M390-10Q400 220 476 340M460 390Q450 470 460 540"), box(430, 334, 90, 34, "yellow", 17) }),
    },
    subject = put(490, 330, things.guitar(), 1.05, { rotate = 44 }),
  },
  {
    behind = {
      p.air(), p.mountain(850, 490, 1), p.ground(450, "snow"), put(144, 490, things.igloo(), 0.85),
      p.fish(830, 546, "orange"), snowflakes { { 110, 100 }, { 260, 190 }, { 740, 90 }, { 900, 130 } },
    },
    subject = put(500, 570, creatures.penguin(), 1.08),
  },
  {
    behind = {
      p.meadow(470), p.sun(880, 106), p.barn(116, 410, 0.8), p.cloud(170, 76, 0.8), p.fence(820, 510, 3),
      p.grass(120, 570),
    },
    subject = put(500, 570, vehicles.tractor(), 1.1),
  },
  {
    behind = {
      p.air(), p.cloud(150, 90), p.butterfly(820, 110, "orange", 14), p.waves(390), put(90, 470, things.reeds()),
      put(916, 470, things.reeds(), 0.9, { flip = true }), oval(500, 530, 290, 58, "forest"), lilyPad(886, 550, 0.9),
      p.blossom(876, 526, "pink", 0.8), lilyPad(110, 560, 0.8),
    },
    subject = put(500, 526, creatures.frog(), 1.2),
  },
  {
    behind = {
      p.air(), p.mountain(150, 610, 0.95), p.mountain(860, 610, 1.05), p.ground(570, "lime", 14), p.sun(880, 108),
      p.cloud(150, 130, 1.2), p.birds(760, 260), p.cloud(230, 300, 0.7),
    },
    subject = put(500, 284, vehicles.airBalloon()),
  },
  {
    behind = {
      p.meadow(450), p.sun(112, 108), p.cloud(820, 96, 1.1), p.flower(890, 570, "blue"),
      oval(520, 540, 270, 46, "brown"), p.tulip(100, 560, "yellow"),
    },
    subject = put(510, 550, animals.pig(), 1.18),
  },
  {
    behind = {
      p.table(470, "cream", "rose"), p.window(140, 150), p.heart(880, 100, 1.2), disc(880, 480, 56, "orange"),
      p.leaf(880, 428, 40, 0.7), smallFace(880, 474, 20), line "M96 480Q110 420 140 400Q150 440 166 486",
      disc(92, 500, 29, "red"), disc(166, 506, 29, "red"),
    },
    subject = put(520, 540, things.fruitBowl(), 1.08),
  },
  {
    behind = {
      p.air(), p.ground(490, "sand"), p.sun(110, 110), p.tree(840, 540, 1.25), p.cloud(650, 90, 0.9),
      p.fern(150, 550, 1), p.grass(310, 580),
    },
    subject = put(500, 586, animals.giraffe(), 1.02),
  },
  {
    behind = {
      p.seabed(), p.seaweed(90, 570), p.bubbles(880, 200), p.fish(130, 100, "pink", true), p.starfish(620, 546),
      p.seaweed(900, 580, 0.7), p.shell(340, 580),
    },
    subject = put(490, 310, vehicles.submarine(), 1.08),
  },
  {
    behind = {
      p.meadow(480), p.sun(880, 108), p.cloud(130, 90, 0.9), p.mushroom(890, 560, 1.4), p.flower(100, 570, "blue", 1.1),
      p.butterfly(620, 90, "orange", 12),
    },
    subject = put(500, 560, creatures.snail(), 1.15),
  },
  {
    behind = {
      p.air(), p.ground(480), p.palm(140, 520, 1.1), p.palm(880, 500, 0.9), p.cloud(760, 76, 0.8), p.grass(230, 570),
      p.grass(840, 570),
    },
    subject = put(500, 574, animals.monkey(), 1.12),
  },
  {
    behind = {
      p.air "cream", p.bunting(), p.notes(90, 220, "purple", -12), p.note(910, 330, "red", 10), p.star(80, 440),
      p.star(920, 470, 30),
    },
    subject = put(490, 370, things.xylophone()),
  },
  {
    behind = {
      p.air(), p.ground(470, "snow"), p.pine(130, 520, 1.3), p.pine(880, 490), p.gift(780, 570, "red", 0.85),
      snowflakes { { 90, 80 }, { 280, 120 }, { 730, 90 }, { 900, 130 } },
    },
    subject = put(500, 566, things.snowman(), 1.05),
  },
  {
    behind = {
      p.meadow(450), p.sun(110, 106), p.barn(884, 420, 0.8), p.cloud(640, 80, 0.9),
      put(130, 560, creatures.chick(), 1.1, { flip = true }), put(770, 570, creatures.chick(), 1.05),
      put(910, 580, creatures.chick(), 0.9),
    },
    subject = put(470, 566, creatures.hen(), 1.12),
  },
  {
    behind = {
      p.air(), p.sun(110, 100), p.cloud(470, 84), p.building(890, 480, 4, "rose"), p.tree(90, 480, 0.8),
      p.birds(680, 90), p.road(480),
    },
    subject = put(490, 544, vehicles.bus(), 1.02),
  },
  {
    behind = {
      p.air(), p.sun(560, 104), p.cloud(150, 90), p.cloud(880, 80, 0.8), p.waves(270), p.ground(400, "sand", 14),
      put(116, 500, things.sandcastle(), 0.95), p.starfish(890, 540), p.shell(230, 590),
    },
    subject = put(540, 566, creatures.crab(), 1.05),
  },
  {
    behind = {
      p.meadow(490), p.cloud(140, 90), p.sun(890, 104), p.tulip(110, 570, "purple", 1.3), p.mushroom(880, 570, 1.2),
      p.butterfly(130, 250, "pink", -14), p.grass(730, 580),
    },
    subject = put(500, 566, things.toadstool(), 1.08),
  },
  {
    behind = {
      p.meadow(480), p.sun(880, 108), p.cloud(620, 90, 0.9), p.butterfly(110, 110, "orange", -14),
      p.flower(100, 580, "purple"), p.tulip(900, 584, "red", 0.9), p.grass(780, 584),
    },
    subject = put(500, 574, animals.sheep(), 1.2),
  },
  {
    behind = {
      p.air(), p.ground(430), p.cloud(150, 100, 1.1), p.butterfly(820, 130, "purple", 16),
      put(830, 570, things.wateringCan(), 1.1), p.tulip(100, 570, "pink", 1.3), p.flower(250, 580, "blue", 1.1),
    },
    subject = put(500, 580, things.sunflower(), 1.05),
  },
  {
    behind = {
      p.air "night", p.ground(480, "green"), p.moon(860, 110), p.star(690, 70), p.star(270, 80, 28),
      p.pine(150, 530, 1.35), p.mushroom(890, 570, 1.1), p.star(930, 290, 28), p.grass(220, 580),
    },
    subject = put(480, 574, animals.fox(), 1.08),
  },
}
