local instrument = require "instrument"
local common = require "common"
local shapes = require "shapes"
local S, sticker, bothSides = scenery, common.sticker, common.bothSides

-- A pull-along puppy in the woods, with an animal on each bar.
do
  local animals = { "bear", "fox", "front-facing-baby-chick", "frog", "panda", "koala", "unicorn", "pig-face" }
  local middle, pitch, fur, patch = 366, 120, "#f0b268", "#a8622f"

  local function wheel(x)
    return place(x, 622, {
      circle(0, 0, 55, "white"), circle(0, 0, 50, darker "teal"), circle(0, 0, 37, "teal"),
      each(6, function(i) return place(0, 0, circle(0, -25, 5, "white"), { rotate = i * 60 }) end),
      circle(0, 0, 13, "yellow"),
    })
  end

  local head = place(150, 292, {
    ellipse(0, 0, 104, 108, vertical(lighter(fur, 0.2), fur)), ellipse(42, -20, 36, 42, "#d98c48"),
    path("M-10-106Q0-110 10-106Q12-30 36 10H-36Q-12-30-10-106Z", "cream"),
    bothSides(function(side)
      return {
        place(side * 92, -18, ellipse(0, 0, 32, 78, patch), { rotate = -side * 14 }),
        ellipse(side * 40, -18, 13, 17, "ink"), circle(side * 40 + 4, -25, 5, "white"),
      }
    end),
    ellipse(0, 48, 60, 48, "cream"), path("M-17 62Q-19 98 0 98T17 62Z", "#ff7f93"),
    stroke("M0 36V52M-36 54Q-16 74 0 52Q16 74 36 54", "ink", 5),
    ellipse(0, 26, 22, 15, "ink"), ellipse(-6, 21, 8, 4, "white", { opacity = 0.6 }),
  }, { rotate = -7 })

  local puppy = {
    stroke("M250 606Q170 690 110 640T40 606", "white", 7), circle(38, 606, 20, "red", pen("white", 5)),
    sticker {
      stroke("M1230 340Q1312 310 1304 206", patch, 34),
      each({ 300, 400, 1090, 1190 }, function(x, i)
        local colour = i % 2 == 0 and darker(fur, 0.1) or fur
        return { stroke({ "M", x, 440, "V560" }, colour, 66), ellipse(x - 10, 572, 46, 24, "cream") }
      end),
      path("M300 200L1170 262Q1280 274 1280 376T1170 486L300 540Q160 540 160 380T300 200Z", vertical(fur, "#dd9349")),
      stroke("M320 225L1190 292M320 507L1190 440", patch, 16),
      slab(230, 586, 1040, 42, "red", { radius = 20, rim = 0, lip = 10, gloss = false }),
      stroke("M112 396Q180 440 246 362", "red", 28), circle(170, 440, 21, "yellow"),
    },
    sticker(head), wheel(400), wheel(1100),
  }

  instrument { name = "xylophone1", ambience = "clouds",
    backdrop = {
      S.sky("#b6a2ff", "#ffe3f4"), S.mountains(480, 200, "#cdbcf7"), S.hills(470),
      S.pine(-80, 600, 340), S.pine(40, 560, 190), S.tree(1390, 570, 330), S.pine(1500, 610, 300),
      S.grass(40, { S.left, 640, S.width, 250 }), S.flowers(14, { -160, 730, 1690, 140 }),
      ellipse(750, 672, 540, 20, "ink", { opacity = 0.14 }),
    },
    parts = { frame = { shapes.onCanvas(puppy) } },
    keys = each(animals, function(animal, i)
      local h = 432 - i * 20
      return {
        at = { 222 + i * pitch, middle }, size = { 110, h }, hit = { pitch, h },
        sound = note { common.pitch(i, 5), program = 13 },
        draw = function(pressed)
          local sink = pressed and 9 or 0
          return {
            slab(-55, sink - h / 2, 110, h - sink, pressed and lighter(bright(i), 0.35) or bright(i),
              { lip = 12 - sink, gloss = false }),
            place(0, sink, {
              bothSides(function(side)
                return circle(0, side * (h / 2 - 36) - 5, 7, darker(bright(i)), pen("white", 5))
              end),
              circle(0, -30, 46, "white", { opacity = 0.75 }), icon(animal, 0, -30, pressed and 86 or 74),
              text(common.letter(i), 0, 50, 46),
            }),
          }
        end,
      }
    end),
  }
end

-- A marimba on the beach: wooden bars slung in a bamboo cradle, with a gourd under each.
do
  local count, cane = 10, "#e9c46a"
  local things = { "crab", "tropical-fish", "pineapple", "turtle", "dolphin", "spouting-whale", "octopus", "hibiscus",
    "watermelon", "spiral-shell" }

  -- The bars fan out along the cradle's curve.
  local function slot(i)
    local across = i - (count + 1) / 2
    return 683 + across * 114, 396 - across ^ 2 * 2.6, -across * 2.2, 390 - i * 15
  end

  local function gourd(i, top, pressed)
    local r, skin = 53 - i * 1.3, pressed and "yellow" or mix("#f08a3c", "#ffc85a", i % 2 * 0.6)
    return place(0, top + r * 0.95, {
      circle(0, 0, r, common.tube(skin), pen("white", 4)),
      place(0, 0, stroke("M-44-4" .. ("l11 12 11-12"):rep(4), "cream", 5), { scale = r / 52 }),
    })
  end

  local function rail(side)
    local d = { "M" }
    for i = 0, count + 1 do
      local x, y, _, h = slot(i)
      d[#d + 1] = ("%g %g"):format(x, y + side * h * 0.34)
    end
    return { stroke(d, darker(cane, 0.2), 26), place(0, -4, stroke(d, cane, 14)) }
  end

  local function post(x, top)
    return { rect(x - 19, top, 38, 672 - top, common.tube(cane), { rx = 14 }),
      each((672 - top) // 90,
        function(i) return stroke({ "M", x - 18, top + i * 90 - 14, "q18 8 36 0" }, darker(cane, 0.3), 4) end) }
  end

  local function palm(x, y)
    local trunk = { "M", x, y, "Q", x + 10, 260, x + 200, 70 }
    return {
      stroke(trunk, "#b57a45", 44),
      path(trunk, "none", { stroke = "#96602f", stroke_width = 44, stroke_dasharray = "6 34" }),
      each(7, function(i) return S.leaf(x + 200, 70, 220, i * 46 - 170, i % 2 == 0 and "#3fb968" or "#2a9d5c") end),
    }
  end

  instrument { name = "xylophone2", ambience = "leaves",
    backdrop = {
      S.sky("#ff9d8a", "#fff0b3", 400), circle(683, 300, 150, "#fff6cf"), circle(683, 300, 118, "#ffe066"),
      S.cloud(450, 170, 170), S.cloud(930, 190, 130), S.water(330, "#2fc8dc"),
      S.sand(560), palm(-90, 640), place(1366, 0, palm(-90, 640), { flip = true }),
      S.shadow(50, 670, 130), S.shadow(1316, 670, 130),
      S.stand("coconut", 1200, 660, 90), S.stand("crab", 1060, 676, 84),
      S.stand("umbrella-on-ground", 240, 894, 130),
    },
    parts = { frame = { { at = { 683, 420 }, size = { 1310, 570 },
      draw = place(-683, -420, sticker { rail(-1), rail(1), post(50, 156), post(1316, 200) }) } } },
    keys = each(things, function(thing, i)
      local x, y, angle, h = slot(i)
      -- The gourd takes presses too, so the key's middle lies below the bar's.
      local drop = 48
      return {
        at = { x - drop * math.sin(math.rad(angle)), y + drop }, rotate = angle, size = { 114, h + 2 * drop },
        sound = note { common.pitch(i, 4), program = 12 },
        draw = function(pressed)
          local sink, wood = pressed and 8 or 0, pressed and "#ffcf7a" or mix("#a8552f", "#d58a45", i / count)
          return place(0, -drop, {
            gourd(i, h / 2, pressed),
            slab(-51, sink - h / 2, 102, h - sink, wood, { lip = 12 - sink, radius = 18, gloss = false, rim = 4 }),
            place(0, sink, {
              each({ -30, -8, 16, 32 }, function(grain, n)
                return stroke({ "M", grain, 18 - h / 2 + n % 2 * 30, "q", 9 - n * 4, h * 0.2, 0, h * 0.38, "t0",
                  h * 0.36 },
                  darker(wood, 0.2), 2, { opacity = 0.5 })
              end),
              bothSides(function(side) return rect(-47, side * h * 0.34 - 12, 94, 14, bright(i)) end),
              circle(0, -6, 41, "cream"), icon(thing, 0, -6, pressed and 74 or 62),
            }),
          })
        end,
      }
    end),
  }
end

-- Metal bars along a rocket, with a mallet that strikes them.
do
  local middle = 376
  local hull = "M150-190Q560-250 900-170Q1200-110 1330 0Q1200 110 900 170Q560 250 150 190Q120 0 150-190Z"

  local rocket = place(0, middle, {
    path("M130-110Q20-130-110-60L-30-44Q-110-30-160 0Q-110 30-30 44L-110 60Q20 130 130 110Z",
      horizontal("red", "orange")),
    path("M130-70Q40-80-50 0Q40 80 130 70Z", horizontal("yellow", "#fffbd0")),
    sticker {
      bothSides(function(side)
        return path({ "M340", side * 190, "Q230", side * 262, 70, side * 246, "Q110", side * 190, 160, side * 140,
          "Z" }, "red", pen("red", 10))
      end),
      path("M160-100L96-126V126L160 100Z", vertical("grey", darker "grey"), pen("grey", 10)),
      path(hull, vertical("white", { "#e3e8ff", at = 0.5 }, "#a9b1e6")),
    },
    clipped(path(hull), circle(1500, 0, 290, vertical(lighter "red", darker("red", 0.15)))),
    bothSides(function(side) return stroke({ "M200", side * 136, "L1030", side * 73 }, "ink", 24) end),
    circle(1132, 0, 62, "yellow", pen(darker "yellow", 4)), circle(1132, 0, 50, "#7fdcff"),
    icon("dog-face", 1132, 2, 78),
  })

  local mallet = place(0, 0, {
    sticker { rect(0, -10, 250, 20, vertical("cream", "wood"), { rx = 10 }),
      rect(170, -15, 90, 30, "teal", { rx = 15 }),
      circle(0, 0, 42, radial("#ffe98a", "orange")) },
    path(starPath(0, 0, 24), "white", pen("white", 4)),
  }, { rotate = 18 })

  instrument { name = "xylophone3", ambience = "sparkles",
    backdrop = {
      S.sky("#171452", "#5a2f9e", 800), S.stars(110, S.bottom), icon("ringed-planet", 1230, 200, 130),
      icon("globe-showing-americas", 1450, 520, 150), icon("comet", 400, 70, 80), icon("flying-saucer", -70, 170, 110),
      ellipse(683, 970, 1350, 360, "#b9b4ea", pen("#ddd9ff", 8)),
      S.scatter(18, { 120, 640, 1100, 220 }, function(x, y, _, dice)
        local r = dice(22, 50)
        return { ellipse(x, y + 4, r + 4, r * 0.36, "#ddd9ff"), ellipse(x, y, r, r * 0.32, "#948ed2") }
      end),
    },
    parts = {
      frame = { { at = { 590, middle }, size = { 1500, 520 }, draw = place(-590, -middle, rocket) } },
      -- Its script places it, by its head.
      mallet = { { at = { 0, 0 }, size = { 520, 220 }, order = 1, draw = mallet } },
    },
    keys = each(8, function(i)
      local h = 392 - i * 20
      return {
        at = { 122 + i * 110, middle }, size = { 102, h }, hit = { 110, h },
        sound = note { common.pitch(i, 5), program = 11, hold = 1.3 },
        draw = function(pressed)
          local metal = lighter(bright(i), pressed and 0.55 or 0)
          local bar = { "M-49", 22 - h / 2, "l22-22h54l22 22V", h / 2 - 22, "l-22 22h-54l-22-22Z" }
          return {
            blurred(pressed and 4 or 2, place(0, pressed and 0 or 6, path(bar, "ink",
              pen(pressed and "yellow" or "ink", pressed and 14 or 2, { opacity = pressed and 1 or 0.4 })))),
            path(bar, common.tube(metal), pen("white", 4)),
            clipped(path(bar), path("M-50-40L50-110V-80L-50-10ZM-50 4L50-66V-56L-50 14Z", "white", { opacity = 0.3 })),
            bothSides(function(side)
              return circle(0, side * (142 - i * 8.3), 10, radial("white", "grey"), pen(darker(metal), 2))
            end),
            path(starPath(0, -24, pressed and 38 or 30), pressed and "yellow" or "white", pen(darker(metal, 0.2), 3)),
            text(common.letter(i), 0, 36, 42),
          }
        end,
      }
    end),
  }
end
