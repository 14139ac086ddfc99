-- The tap-to-fill pages, in the menu's order.

local p, animals, creatures = require "props", require "animals", require "creatures"
local things, vehicles = require "things", require "vehicles"

return {
  {
    behind = {
      p.air(), p.ground(400), p.sun(890, 110), p.cloud(230, 140, 0.7), p.cloud(390, 84), p.pine(104, 480, 0.85),
      each(11, function(i) return box(i * 94 - 90, 556, 52, 30, "brown") end), box(-20, 540, 1040, 22, "silver"),
    },
    subject = put(460, 540, vehicles.train()),
  },
  {
    behind = {
      p.room(450), p.window(170, 190), p.rug(520, 536, "lilac"), box(760, 90, 170, 150, "brown"),
      box(782, 112, 126, 106, "sky"), p.fish(834, 165, "orange"), put(130, 570, things.yarn()), p.ball(890, 570),
    },
    subject = put(510, 550, animals.cat(), 1.05),
  },
  {
    behind = {
      p.seabed(), p.seaweed(110, 560, 1.1), p.seaweed(900, 560, 0.9), p.bubbles(200, 210), p.fish(870, 90, "red"),
      p.starfish(320, 536), p.shell(720, 588),
    },
    subject = put(510, 270, creatures.fish()),
  },
  {
    behind = {
      p.meadow(470), p.sun(116, 112), p.cloud(830, 96), p.fence(44, 490, 4), p.tree(868, 540, 1),
      shape("M450 540H550L600 630H400Z", "sand"), p.mushroom(220, 590, 0.75), p.grass(90, 570), p.grass(700, 580),
    },
    subject = put(500, 530, things.house(), 1.05),
  },
  {
    behind = {
      p.air(), p.ground(540), p.sun(110, 108), p.cloud(880, 90), p.flower(110, 580, "red", 1.2),
      p.tulip(890, 580, "orange", 1.2), p.grass(330, 580), p.grass(560, 588),
    },
    subject = put(500, 300, creatures.butterfly()),
  },
  {
    behind = {
      p.air "night", p.planet(170, 130, 1.1), p.moon(880, 270), disc(900, 720, 250, "lilac"),
      oval(830, 560, 40, 22, "purple", -20), oval(946, 530, 28, 17, "purple"), p.star(390, 70), p.star(90, 340, 42),
      p.star(850, 80, 40), p.star(690, 410, 32), p.star(140, 530),
    },
    subject = put(510, 286, vehicles.rocket(), 1.05, { rotate = 38 }),
  },
  {
    behind = {
      p.air(), p.ground(480, "sand"), p.palm(856, 540, 0.95), p.sun(670, 110), p.cloud(880, 90, 0.8), p.grass(110, 570),
      p.grass(800, 580),
      each({ { 176, 120, -6 }, { 118, 152, -50 }, { 232, 140, 36 } },
        function(at) return put(at[1], at[2], shape("M0 30C-44-30 44-30 0 30Z", "sea"), 1.5, { rotate = at[3] }) end),
    },
    subject = put(480, 570, animals.elephant(), 1.05),
  },
  {
    behind = {
      p.air(), p.sun(500, 110), p.building(110, 480, 4, "lilac"), p.building(262, 480, 3, "teal"),
      p.cloud(720, 90, 0.9), p.tree(880, 480, 1.05), p.road(480),
    },
    subject = put(530, 546, vehicles.car()),
  },
  {
    behind = {
      p.air "night", p.moon(140, 130), p.star(300, 70), p.star(840, 100, 44), p.star(910, 260), p.star(110, 330),
      p.star(740, 220, 28), p.leaf(180, 510, -30, 1.4), p.leaf(200, 520, -150, 1.1), p.leaf(800, 500, 24, 1.5),
      p.leaf(850, 520, 130, 1.2), tube("M100 500Q500 560 1040 500", 44, "brown"),
    },
    subject = put(500, 512, creatures.owl(), 1.12),
  },
  {
    behind = {
      p.table(480, "sky", "lilac"), p.bunting(), p.balloon(110, 230, "red", -8), p.balloon(890, 220, "green", 8),
      p.gift(130, 540, "blue"), p.gift(870, 540, "orange", 0.9),
    },
    subject = put(500, 546, things.cake()),
  },
  {
    behind = {
      p.air(), p.ground(470, "sand"), p.sun(880, 112), p.palm(156, 510, 1), p.fern(880, 540, 0.9), p.birds(260, 60),
      p.grass(130, 570), p.grass(750, 584),
    },
    subject = put(500, 570, animals.lion(), 1.08),
  },
  {
    behind = {
      p.air(), p.sun(120, 114), p.cloud(840, 110, 1.2), p.birds(260, 200), p.cloud(130, 320, 0.8), p.waves(420),
    },
    subject = put(510, 490, vehicles.boat()),
    front = { p.waves(496, "blue", -85), p.fish(130, 564, "orange", true), p.fish(860, 564, "pink") },
  },
  {
    behind = {
      p.air(), put(830, 490, things.volcano(), 1.15), p.ground(450), p.palm(140, 520, 0.85), p.cloud(590, 100),
      p.sun(100, 100),
      marked(oval(880, 536, 40, 50, "cream"), { disc(862, 520, 15, "teal"), disc(904, 552, 19, "teal") }),
      p.grass(160, 570),
    },
    subject = put(490, 570, animals.dinosaur(), 1.05),
  },
  {
    behind = {
      p.room(480, "lilac"), p.rug(500, 540, "teal"), p.notes(140, 130, "red", -12), p.note(150, 350, "green", -8),
      p.notes(860, 350, "blue", 10), p.note(870, 130, "orange", 12), p.star(500, 80, 46), p.star(370, 60, 26),
      p.star(630, 60, 26),
    },
    subject = put(500, 556, things.drum(), 1.1),
  },
  {
    behind = {
      p.meadow(470), p.sun(880, 108), p.cloud(170, 100, 1.1), p.butterfly(620, 110, "pink", 16),
      p.flower(900, 570, "purple"), p.mushroom(110, 570), p.grass(320, 590),
    },
    subject = put(550, 560, creatures.turtle(), 1.12),
  },
  {
    behind = {
      p.air(), p.ground(430), p.sun(112, 110), p.cloud(800, 100, 1.1), p.fence(730, 486, 4),
      p.tulip(110, 584, "pink", 0.95), p.butterfly(880, 250, "purple", -14),
      put(820, 552, animals.carrot(), 0.9, { rotate = 74 }),
    },
    subject = put(500, 574, animals.bunny(), 1.06),
  },
  {
    behind = {
      p.air "cream", puff(500, 305, 226, 258, 18, "sky"), put(140, 340, things.lolly(), 1.15, { rotate = -10 }),
      put(862, 380, things.cupcake(), 1.15, { rotate = 8 }), p.heart(130, 100, 1.2), p.star(860, 120, 52),
      p.star(250, 550), p.heart(770, 550, 0.9, "pink"),
    },
    subject = put(500, 304, things.iceCream(), 0.88),
  },
  {
    behind = {
      p.air(), p.ground(360), p.sun(120, 110), p.cloud(560, 84, 0.9), p.flower(906, 590, "pink", 1.05),
      p.butterfly(850, 140, "blue", 14), shape("M70 500C260 380 640 380 800 490C640 610 260 600 70 500Z", "green"),
      line "M70 500Q420 550 850 492M300 524l-40 36M520 524l-40 46",
    },
    subject = put(500, 490, creatures.ladybird(), 1.1),
  },
  {
    behind = { p.air(), p.sun(880, 108), p.cloud(140, 110), p.birds(660, 80), p.waves(370) },
    subject = put(470, 350, creatures.whale(), 1.05),
    front = { p.waves(478, "teal", -85), p.fish(860, 552, "yellow"), p.fish(140, 552, "pink", true) },
  },
  {
    behind = {
      p.room(460, "sky"), p.rug(500, 540, "pink"), p.balloon(130, 120, "red", -10), p.balloon(250, 170, "yellow", 6),
      p.window(830, 190), p.ball(880, 570), box(50, 480, 90, 90, "green"), p.star(95, 528, 32),
      box(76, 396, 84, 84, "blue"), p.heart(118, 436, 0.75),
    },
    subject = put(500, 560, animals.teddy(), 1.1),
  },
}
