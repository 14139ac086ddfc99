-- The characters who are more or less human.

local F = require "figure"
local shape, ball, oval, box, limb, both, solid = F.shape, F.ball, F.oval, F.box, F.limb, F.both, F.solid

local people = {}

local tan, beard, coat = "#f7bf94", "#e8762c", "#e5405a"
people.pirate = {
  wall = "#ffe2a8", motif = "anchor", neck = tan,
  head = {
    both(ball(-80, 156, 14, tan)), circle(86, 178, 10, "none", pen("#f2a900", 5)), F.face(tan),
    shape("M-79 156Q-60 186-34 176Q0 164 34 176Q60 186 79 156Q92 184 72 196Q70 216 46 214Q36 230 16 223Q0 230-16 223Q-36 230-46 214Q-70 216-72 196Q-92 184-79 156Z", beard),
    F.grin(186, 26, rect(-26, 184, 52, 12, "white") .. rect(4, 184, 10, 12, "yellow")),
    both(shape("M0 174Q-22 164-36 178Q-46 184-54 174Q-52 198-24 190Q-6 186 0 174Z", darker(beard, 0.15))),
    F.eye(-30, 140), stroke("M-20 106L79 148", "ink", 5),
    path("M12 126H50Q54 158 31 158T12 126Z", "ink", pen("ink", 3)),
    oval(0, 163, 14, 12, "#f59a7c"),
    solid("M-126 96Q-104 62-74 62Q-52 18 0 18T74 62Q104 62 126 96Q100 122 66 110Q0 90-66 110Q-100 122-126 96Z",
      "#4b3f7c",
      stroke("M-126 92Q-100 116-66 104Q0 84 66 104Q100 116 126 92", "yellow", 9)),
    both { stroke("M-24 48L24 78", "white", 6), circle(-27, 45, 5, "white"), circle(27, 79, 5, "white") },
    circle(0, 54, 18, "white", pen("#4b3f7c", 3)), rect(-9, 64, 18, 12, "white", { rx = 4 }),
    both(circle(-6.5, 55, 4.2, "ink")),
  },
  body = {
    limb("M-62 272Q-112 300-118 330Q-112 356-84 372", coat, 32), ball(-76, 376, 17, tan),
    limb("M62 272Q100 330 132 318", coat, 32),
    limb("M146 296V282C120 272 128 244 148 246Q164 248 164 264", "#d5dbe8", 8),
    shape("M124 320Q122 292 146 292T164 322Q146 338 124 320Z", "yellow"),
    solid(F.plump, coat, {
      rect(-50, 230, 100, 184, "white"), each(6, function(i)
        return stroke({ "M-90", 244 + i * 24, "q90 16 180 0" }, "blue", 11)
      end),
      both(shape("M-24 236Q-44 320-36 420H-110V236Z", coat) .. flatten(each(3, function(i)
        return ball(-54, 270 + i * 28, 6, "yellow")
      end))),
      box(-100, 378, 200, 25, 0, "#6b4226"),
    }),
    box(-19, 374, 38, 31, 7, "yellow"), rect(-8, 383, 16, 13, "#6b4226", { rx = 3 }),
  },
  legs = {
    shape("M26 488H58L49 550H35Z", "wood"), box(30, 546, 24, 14, 6, darker("wood")),
    box(18, 484, 48, 20, 8, lighter("wood")),
    shape("M-62 500H-18V560H-92Q-104 534-62 528Z", "#6b4226"), box(-70, 490, 60, 24, 8, "#94603a"),
    box(-56, 532, 16, 16, 3, "yellow"),
    solid("M-62 402V410Q-78 450-72 492L-56 482-42 494-26 482-10 492 0 452 10 488 26 478 42 490 56 478 72 488Q78 450 62 410V402Z", "#4b6fd6",
      { place(40, 448, box(-14, -13, 28, 26, 3, "yellow"), { rotate = 12 }),
        stroke("M22 444l9 2M48 456l9 2", "ink", 2.5) }),
  },
}

local paint = "#fff4ee"
local function dots(top, count, colours)
  return each(count, function(i)
    local row = (i - 1) // 5
    return circle((i - 1) % 5 * 48 - 108 + row % 2 * 24, top + row * 38, 11, colours[i % #colours + 1])
  end)
end
people.clown = {
  wall = "#d9f7c4", motif = "balloon", neck = paint,
  head = {
    both { ball(-88, 170, 25, "blue"), ball(-102, 134, 29, "green"), ball(-86, 100, 29, "orange"),
      ball(-54, 80, 25, "red") },
    F.face(paint), both(path("M-30 104L-14 138-30 170-46 138Z", "#8fd0ff")), F.eyes(136, 30, 14),
    path("M-50 172Q0 186 50 172Q62 176 54 192Q36 218 0 218T-54 192Q-62 176-50 172Z", "red"),
    F.grin(183, 30, rect(-30, 180, 60, 12, "white")), ball(0, 162, 18, "#f5304f"),
    ellipse(-6, 156, 6, 4, "white", { opacity = 0.8 }),
    place(8, 76, {
      stroke("M22-20Q40-26 42-44", "green", 4), scenery.blossom(42, -48, 30, "yellow"),
      solid("M-32 0Q-36-50 0-50T32 0Z", "purple", rect(-40, -19, 80, 13, "yellow")), box(-48, -6, 96, 14, 7, "purple"),
    }, { rotate = 8 }),
  },
  body = {
    both { F.hand(-140, 296, -20, "white"), limb("M-60 276Q-108 350-134 310", "teal", 32),
      place(-138, 302, box(-24, -8, 48, 16, 8, "pink"), { rotate = -24 }) },
    solid(F.plump, "yellow", { dots(264, 20, { "red", "blue", "green" }),
      both(limb("M-40 240Q-52 330-40 420", "purple", 11)) }),
    each({ 322, 368 }, function(y) return ball(0, y, 15, "orange") end),
    both(solid("M0 266L-52 240Q-66 266-52 294Z", "red",
      circle(-42, 256, 5, "white") .. circle(-44, 278, 5, "white") .. circle(-24, 267, 4, "white"))),
    ball(0, 266, 13, "red"),
  },
  legs = {
    both {
      limb("M-44 490V530", "white", 20), stroke("M-53 512h18", "red", 7, { stroke_linecap = "butt" }),
      solid("M-22 526Q-60 522-84 520C-120 490-166 510-160 552H-20Z", "#f5304f",
        ellipse(-126, 522, 16, 7, "white", { opacity = 0.6 })),
      box(-164, 548, 148, 13, 6, "yellow"),
    },
    solid("M-62 402V410Q-122 470-72 498H-18Q-2 484 0 462Q2 484 18 498H72Q122 470 62 410V402Z", "purple",
      each(7, function(i) return stroke({ "M", (i - 4) * 20, 400, "Q", (i - 4) * 38, 470, (i - 4) * 24, 500 }, "pink",
        10) end)),
    both(each(3, function(i) return ball(-85 + i * 20, 498, 11, "teal") end)),
  },
}

local brown, locks, scales = "#c98760", "#c4459c", "#27c2b0"
people.mermaid = {
  wall = "#bfeaff", motif = "fish", neck = brown,
  head = {
    solid("M0 52C70 46 106 92 102 140Q102 164 122 172Q124 190 108 194Q118 224 80 222Q50 224 40 204H-40Q-50 224-80 222Q-118 224-108 194Q-124 190-122 172Q-102 164-102 140C-106 92-70 46 0 52Z", locks),
    F.face(brown), shape("M-82 146Q-90 62 0 62T82 146Q50 130 26 94Q-14 134-82 146Z", locks),
    stroke("M-62 108Q-44 80-8 78", lighter(locks), 6), F.eyes(156, 30, 14), F.lashes(156), F.cheeks(184),
    stroke("M-6 178q6 6 12 0", darker(brown), 3), F.grin(191, 19),
    shape("M-34 62L-42 26-18 42 0 16 18 42 42 26 34 62Q0 52-34 62Z", "yellow"), ball(0, 45, 6, "white"),
    place(72, 96, shape(starPath(0, 0, 26, 13), "orange"), { rotate = 20 }),
  },
  body = {
    limb("M-60 268Q-104 340-132 300", brown, 22), F.hand(-134, 296, -24, brown),
    limb("M60 268Q92 340 128 346", brown, 22),
    limb("M142 400V282M122 258Q120 288 142 286T162 258M142 286V248", "yellow", 7), ball(138, 346, 16, brown),
    solid(F.slim, brown, {
      shape("M-80 286Q-36 272 0 296Q36 272 80 286V420H-80Z", "#9a7bff"),
      each(24, function(i)
        local row = (i - 1) // 6
        return stroke({ "M", (i - 1) % 6 * 28 - 84 + row % 2 * 14, 314 + row * 22, "q14 20 28 0" }, "#cdbdff", 3)
      end),
    }),
    each(7, function(i) return ball((i - 4) * 11, 270 - (i - 4) ^ 2 * 2.4, 5.5, "white") end),
      icon("spiral-shell", 0, 334, 46),
  },
  legs = {
    solid("M92 516Q70 470 104 432Q132 462 118 494Q146 474 184 496Q156 542 104 530Z", "pink",
      stroke("M100 516Q96 480 104 452M106 520Q134 504 164 502", "white", 3, { opacity = 0.7 })),
    solid("M-62 402V410C-84 490-50 558 20 558Q84 558 112 516Q100 500 90 508C50 520 70 460 62 410V402Z", scales,
      each(56, function(i)
      local row = (i - 1) // 8
      return stroke({ "M", (i - 1) % 8 * 26 - 91 + row % 2 * 13, 424 + row * 20, "q13 20 26 0" }, lighter(scales, 0.5),
        3)
    end)),
    both(shape("M0 414H-62Q-80 424-78 440Q-30 446 0 414Z", "pink")),
    each({ { -110, 520, 26 }, { -128, 486, 16 }, { -104, 462, 11 } },
      function(at) return scenery.bubble(table.unpack(at)) end),
  },
}

local steel, dark = "#b9c7e2", "#7484ad"
local function hose(d)
  return limb(d, dark, 18) .. stroke(d, steel, 18, { stroke_dasharray = "6 7", stroke_linecap = "butt" })
end
people.robot = {
  wall = "#aeeee2", motif = "gear", neck = dark,
  head = {
    limb("M0 80V66L-12 58 12 48 0 40", dark, 4), ball(0, 30, 14, "red"), circle(-4, 26, 4, "white"),
    stroke("M-26 20q-6 10 0 20M26 20q6 10 0 20", "orange", 4),
    both { box(-112, 136, 20, 26, 6, "yellow"), box(-100, 120, 24, 58, 9, "red") },
    solid("M-58 78H58Q84 78 84 104V192Q84 216 58 216H-58Q-84 216-84 192V104Q-84 78-58 78Z", steel),
    box(-68, 98, 136, 68, 26, "#3d4a7a"),
    ball(-30, 132, 24, "yellow"), ball(32, 132, 19, "teal"), F.eye(-30, 132, 14), F.eye(32, 132, 10),
    shape("M-42 178H42Q40 204 20 204H-20Q-40 204-42 178Z", "white"), stroke("M-21 179v24M0 179v24M21 179v24", dark, 3),
    both { circle(-66, 194, 7, "pink"), circle(-66, 90, 3.5, dark) },
  },
  body = {
    hose "M-76 280Q-140 280-136 346", hose "M76 286Q136 350 146 300",
    limb("M-150 390A21 21 0 1 1-122 390", "red", 10), limb("M134 252A21 21 0 1 0 162 252", "red", 10),
    both(ball(-80, 282, 20, "orange")),
    box(-62, 380, 124, 30, 4, dark),
    solid("M-60 244H60Q80 244 80 264V372Q80 392 60 392H-60Q-80 392-80 372V264Q-80 244-60 244Z", steel),
    box(-58, 262, 116, 62, 12, "#3d4a7a"), stroke("M-46 296H-26L-16 276-2 312 10 286 18 296H46", "green", 5),
    each(3, function(i) return ball(-70 + i * 26, 356, 9, bright(i * 2 - 1)) end), ball(44, 357, 19, "white"),
      stroke("M44 357l9-10", "red", 4),
  },
  legs = {
    both(limb("M-34 446l-18 9 34 11-34 11 34 11-16 12", dark, 6)), solid("M-62 402V410L-54 448H54L62 410V402Z", steel),
    both(circle(-34, 430, 5, dark)), ball(0, 430, 8, "yellow"),
    box(-108, 504, 216, 56, 28, "#4f5578"),
    rect(-100, 512, 200, 40, "none", pen(dark, 4, { rx = 20, stroke_dasharray = "3 10" })),
    each(4, function(i) return ball((i - 2.5) * 51, 532, 16, "yellow") .. circle((i - 2.5) * 51, 532, 5, "orange") end),
    box(-88, 490, 176, 18, 9, "red"),
  },
}

return people
