-- The characters who are animals.

local F = require "figure"
local shape, ball, oval, box, limb, both, solid = F.shape, F.ball, F.oval, F.box, F.limb, F.both, F.solid

local animals = {}

local pig, silk = "#ffbccb", "#f75fae"
local function tutu(half, hem, colour)
  local d = { "M-62 402V410L", -half, hem - 18 }
  for i = 1, 8 do
    local x = half * (i / 4 - 1)
    d[#d + 1] = ("A%g 20 0 0 0 %g %g"):format(half / 7.5, x, hem - 18 * (x / half) ^ 2)
  end
  return shape(table.concat(d, " ") .. "L62 410V402Z", colour)
end
local function slipper(x, y, angle)
  return place(x, y, { stroke("M-10-34L10-22-10-12", silk, 4), shape("M-14-8Q0 2 14-8Q18 26 0 30Q-18 26-14-8Z", silk) },
    { rotate = angle })
end
animals.ballerina = {
  wall = "#ffe0f1", motif = "musical-note", neck = pig,
  head = {
    both { shape("M-72 116Q-112 76-96 44Q-52 48-32 82Z", pig), path("M-70 98Q-90 76-86 58Q-62 64-52 84Z", "#ff8fae") },
    solid("M0 72C52 72 88 110 88 158S48 224 0 224-88 206-88 158-52 72 0 72Z", pig),
    F.eyes(132, 30, 14), F.lashes(132), F.cheeks(172, 60), F.grin(194, 19),
    oval(0, 170, 30, 21, "#ff94b1"), both(ellipse(-11, 170, 5, 8, "#a8436c")),
    shape("M-40 82Q-40 58-30 48Q-20 52-16 62Q-12 38 0 28Q12 38 16 62Q20 52 30 48Q40 58 40 82Q0 70-40 82Z", "yellow"),
    ball(0, 58, 7, "teal"), both(circle(-28, 67, 4, "white")),
  },
  body = {
    limb("M-60 272Q-120 316-156 282", pig, 24), ball(-158, 278, 16, pig), limb("M60 272Q110 350 136 334", pig, 24),
    limb("M138 352L152 280", "white", 4), shape(starPath(154, 266, 27, 14), "yellow"), ball(141, 331, 16, pig),
    solid(F.plump, pig, {
      shape("M-100 300L-52 282Q-22 270 0 294Q22 270 52 282L100 300V420H-100Z", silk),
      stroke("M-16 314L16 332-16 350 16 368M16 314L-16 332 16 350-16 368", "white", 3.5),
      rect(-100, 386, 200, 16, "white"),
    }),
    both { ball(-62, 268, 22, lighter(silk, 0.45)), F.star(-54, 338, 9, "white") },
    scenery.blossom(44, 390, 32, "yellow"),
  },
  legs = {
    limb("M-16 460L-12 526", pig, 24), slipper(-12, 532, 0), limb("M30 460Q60 500 108 500", pig, 24),
    slipper(116, 500, -92),
    tutu(150, 464, silk), tutu(126, 450, "#ff9ccf"), tutu(98, 434, "#fff0f8"),
    each({ -108, -48, 16, 78 }, function(x) return circle(x, 466 - x * x / 700, 3, "white") end),
  },
}

local hide, belly = "#63cc5c", "#f6f0a4"
local function spots(list) return each(list,
  function(at) return circle(at[1], at[2], at[3], darker(hide, 0.15)) end) end
animals.dinosaur = {
  wall = "#fff3ae", motif = "bone", neck = hide,
  head = {
    each({ -56, -28, 0, 28, 56 }, function(angle)
      return place(0, 130, shape("M-19-62Q-10-96 0-108Q10-96 19-62Z", "orange"), { rotate = angle })
    end),
    solid("M0 56C44 56 68 84 68 122Q102 138 100 176Q96 222 0 222T-100 176Q-102 138-68 122C-68 84-44 56 0 56Z", hide,
      spots { { -10, 72, 7 }, { 12, 78, 5 }, { 84, 160, 6 }, { -86, 164, 5 } }),
    F.eyes(110, 29, 18), both(ellipse(-18, 148, 5, 7, darker(hide, 0.5))),
    solid("M-72 166Q0 184 72 166Q60 210 0 210T-72 166Z", "#7a2347", {
      ellipse(0, 210, 32, 14, "#ff8fa3"),
      each(6, function(i)
        return path({ "M", (i - 3.5) * 21 - 10, 166, "h20l-10", 27 - (i - 3.5) ^ 2 * 1.2, "Z" }, "white")
      end),
    }),
  },
  body = {
    both(each({ { -66, 270, -58 }, { -82, 318, -80 }, { -84, 366, -98 } }, function(at)
      return place(at[1], at[2], shape("M-17 6Q-8-20 0-28Q8-20 17 6Z", "orange"), { rotate = at[3] })
    end)),
    solid(F.plump, hide, {
      ellipse(0, 366, 50, 96, belly), each(5, function(i)
        return stroke({ "M", -26 - i * 4, 280 + i * 23, "Q0", 290 + i * 23, 26 + i * 4, 280 + i * 23 }, "#d9cc6a", 3)
      end),
      spots { { -68, 372, 7 }, { 66, 380, 6 }, { 74, 356, 5 } },
    }),
    icon("soft-ice-cream", 122, 282, 84, { rotate = 14 }),
    limb("M56 292Q84 330 110 314", hide, 22), each(3, function(i)
      return place(-34, 330, shape("M-5-10L0-25 5-10Z", "white"), { rotate = 60 + i * 36 })
    end),
    limb("M-60 290Q-66 326-36 330", hide, 22),
  },
  legs = {
    each({ { 96, 488, 10 }, { 128, 482, -24 }, { 152, 458, -56 } }, function(at)
      return place(at[1], at[2], shape("M-14 8L0-24 14 8Z", "orange"), { rotate = at[3] })
    end),
    solid("M50 460Q140 520 172 428Q196 540 50 530Z", hide, spots { { 120, 506, 6 }, { 148, 490, 5 } }),
    solid("M-62 402V410Q-104 460-80 520Q-108 530-104 558H-20Q-14 510-14 492H14Q14 510 20 558H104Q108 530 80 520Q104 460 62 410V402Z", hide,
      { ellipse(0, 404, 46, 62, belly), stroke("M-36 428Q0 438 36 428M-22 448Q0 454 22 448", "#d9cc6a", 3),
        both(spots { { -64, 470, 9 }, { -48, 494, 6 } }) }),
    both(each(3, function(i) return shape({ "M", -122 + i * 25, "559q0-20 10-20t10 20Z" }, "white") end)),
  },
}

local fur, suit = "#ffac4d", "#f1f4ff"
animals.astronaut = {
  wall = "#8d8fe8", motif = "star", neck = "#b9c7e2",
  head = {
    limb("M84 80L108 44", "#b9c7e2", 4), ball(110, 40, 9, "red"), circle(0, 120, 102, "#d6f3ff", { opacity = 0.75 }),
    both { shape("M-66 122Q-74 76-58 54Q-30 62-16 88Z", fur), path("M-58 100Q-62 80-55 68Q-40 74-32 88Z", "#ff9fb2") },
    solid("M0 80C46 80 74 108 74 148S42 208 0 208-74 188-74 148-46 80 0 80Z", fur,
      { stroke("M0 82v20M-17 84l3 15M17 84l-3 15", "#e07c1e", 7), ellipse(0, 180, 38, 28, "cream") }),
    F.eyes(138, 30, 15), F.grin(178, 14), path("M-9 160H9L0 170Z", "#ff6f8b", pen("#ff6f8b", 4)),
    both(stroke("M-44 166l-38-6M-44 176l-34 8", "ink", 2.5)),
    circle(0, 120, 102, "none", pen("#5d6bb5", 10)), circle(0, 120, 102, "none", pen("white", 5)),
    stroke("M-84 94Q-72 56-40 40", "white", 8), box(-62, 204, 124, 20, 10, "orange"),
    both(box(-116, 108, 20, 46, 9, "orange")),
  },
  body = {
    both(box(-100, 244, 50, 120, 22, "red")),
    limb("M-62 276Q-112 336-138 302", suit, 34), F.hand(-142, 294, -26, "orange"),
    place(-139, 300, box(-23, -6, 46, 14, 7, "blue"), { rotate = -28 }),
    limb("M62 276Q116 300 124 350", suit, 34), F.hand(126, 358, 172, "orange"), box(101, 348, 48, 14, 7, "blue"),
    solid(F.plump, suit, box(-100, 384, 200, 18, 0, "blue")), box(-44, 296, 88, 66, 12, "#b9c7e2"),
    icon("ringed-planet", -14, 329, 46), each(3, function(i) return ball(28, 293 + i * 18, 5, bright(i * 2 - 1)) end),
      F.star(42, 274, 10, "orange"),
  },
  legs = {
    both { path("M-72 520Q-80 552-48 576Q-16 552-24 520Z", "#ff6b3d"),
      path("M-62 520Q-66 546-48 560Q-30 546-34 520Z", "yellow") },
    solid("M-62 402V410Q-80 450-76 494H-18Q-14 466 0 452Q14 466 18 494H76Q80 450 62 410V402Z", suit,
      both(oval(-46, 456, 15, 13, "blue"))),
    both { solid("M-76 488H-18V520H-96Q-98 498-76 496Z", "orange"), box(-80, 480, 66, 14, 7, "blue"),
      box(-100, 516, 86, 13, 6, "#7484ad") },
  },
}

local down, shank = "#ffe066", "#ff9430"
local wing = "M-60 264Q-104 290-150 262Q-166 274-146 294Q-166 302-142 320Q-152 338-122 342Q-84 350-64 320Z"
animals.chef = {
  wall = "#ffcdb8", motif = "fork-and-knife", neck = down,
  head = {
    solid("M0 88C48 88 78 116 78 158Q92 168 78 176Q86 190 68 194Q50 224 0 224T-68 194Q-86 190-78 176Q-92 168-78 158C-78 116-48 88 0 88Z", down),
    F.eye(-27, 144, 18), F.eye(29, 147, 13), F.cheeks(178), both(oval(-8, 210, 9, 13, "red")),
    shape("M-20 180Q0 226 20 180Z", darker(shank, 0.12)), shape("M-28 180Q0 146 28 180Q0 196-28 180Z", shank),
    solid("M-54 96V76C-100 72-90 18-44 30C-30 4 30 4 44 30C90 18 100 72 54 76V96Z", "white",
      stroke("M-26 86V58M0 86V50M26 86V58", "#d9d3ea", 4)),
    box(-58, 88, 116, 22, 8, "white"),
  },
  body = {
    solid(wing, down), place(0, 34, solid(wing, down), { flip = true }),
    limb("M96 340L140 312", "#6b4226", 8),
    place(150, 296, { shape("M-40-6H40Q38 14 24 14H-24Q-38 14-40-6Z", "#5d6288"), oval(-2, -36, 27, 10, "white"),
      shape("M-13-38a11 12 0 0 1 22 0Z", "#ffb81f") }, { rotate = -8 }),
    solid(F.plump, "white", {
      stroke("M30 262V410", "#d9d3ea", 3), each(6, function(i)
        return ball(i % 2 * 36 - 22, 306 + (i - 1) // 2 * 28, 5.5, "#5d6288")
      end),
      box(-100, 386, 200, 17, 0, "red"),
    }),
    shape("M-34 240Q0 258 34 240Q30 266 0 272Q-30 266-34 240Z", "red"),
    both(shape("M0 268Q-26 274-24 292Q-6 290 0 268Z", "red")), ball(0, 268, 7, "red"),
  },
  legs = {
    each({ "teal", "blue", "green" }, function(colour, i)
      return place(50, 466, shape("M0 0Q40-30 96-8Q56 22 0 0Z", colour), { rotate = i * 22 - 42 })
    end),
    both { limb("M-36 484L-48 518-40 548M-40 548L-80 552M-40 548L-58 561M-40 548L-16 557", shank, 9),
      ball(-48, 518, 9, shank) },
    solid("M-62 402V410Q-86 450-68 478Q-66 498-50 488Q-38 506-26 488Q-10 494-8 476H8Q10 494 26 488Q38 506 50 488Q66 498 68 478Q86 450 62 410V402Z", down),
    solid("M-48 404H48Q54 466 0 466T-48 404Z", "white", group({ opacity = 0.45 }, {
      each(5, function(i) return rect(i * 22 - 72, 400, 11, 70, "red") end),
        each(3, function(i) return rect(-60, 394 + i * 22, 120, 11, "red") end),
    })),
  },
}

return animals
