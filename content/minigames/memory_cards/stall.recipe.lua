-- A fruit stall on a market square, and the cards that stand on its shelves.

pack "MiniGame_Pack_4"

local S = scenery
local left, right = 46, 1320

local function house(x, top, colour)
  return {
    rect(x, top, 150, 620 - top, colour),
    path({ "M", x - 12, top, "l87-70 87 70Z" }, darker(colour), pen(darker(colour), 8)),
    each(6, function(i)
      return rect(x + 28 + (i - 1) % 2 * 58, top + 36 + (i - 1) // 2 * 88, 36, 52, "#d6f1ff",
        pen("white", 6, { rx = 10 }))
    end),
  }
end

local square = {
  S.sky("#58b4ff", "#e2f4ff", 560), S.cloud(-70, 60, 170), S.cloud(1450, 10, 150),
  house(-150, 270, "#ffb9a1"), house(1366, 240, "#c9b8ff"), S.bush(-10, 630, 130, nil, "pink"),
  S.bush(1380, 630, 130, nil, "white"),
  S.band(620, S.bottom, vertical("#ecd5b3", "#f8e8cf")),
  S.scatter(70, { S.left, 640, S.width, 250 }, function(x, y, _, dice)
    return ellipse(x, y, dice(22, 34), 9, "#dcbf97", { opacity = 0.6 })
  end),
}

local function board(y)
  return {
    rect(left, y + 14, right - left, 16, vertical({ "ink", 0.16 }, { "ink", 0 })),
    rect(left - 12, y, right - left + 24, 17, vertical(lighter("wood", 0.35), "wood"), { rx = 8 }),
  }
end

local stripes = 16
local function awningStripe(i)
  local colour = i % 2 == 0 and "#fffaf2" or "red"
  local width, back = (right - left + 70) / stripes, (right - left - 110) / stripes
  local x, top = left - 35 + (i - 1) * width, left + 55 + (i - 1) * back
  return {
    path({ "M", top, -70, "h", back + 0.5, "L", x + width + 0.5, 84, "H", x, "Z" },
      vertical(darker(colour, 0.1), colour)),
    path({ "M", x, 84, "h", width, "v14a", width / 2, 34, 0, 0, 1, -width, 0, "Z" }, darker(colour, 0.06)),
  }
end

local function crate(x, fruit)
  return {
    S.shadow(x, 712, 200),
    each(4, function(i)
      return icon(fruit, x + (i - 2.5) * 38, 628 + (i - 2.5) ^ 2 * 4, 54, { rotate = i * 17 - 40 })
    end),
    rect(x - 86, 642, 172, 68, darker("wood", 0.2), { rx = 6 }),
    each({ 642, 678 }, function(y) return rect(x - 90, y, 180, 31, vertical("#f2c78d", "#e0a965"), { rx = 6 }) end),
    each({ -76, 76 }, function(side) return circle(x + side, 657, 3, "wood") .. circle(x + side, 693, 3, "wood") end),
  }
end

backdrop { name = "market/backdrop", svg = {
  square, S.shadow(683, 700, 1500),
  each(14, function(i)
    local width = (right - left) / 14
    return rect(left + (i - 1) * width, 80, width, 530, i % 2 == 0 and "#9fe3d6" or "#aeeade",
      { stroke = "#84d3c5", stroke_width = 2 })
  end),
  each(14, function(i)
    return icon("leaf-fluttering-in-wind", 167 + (i - 1) % 7 * 172, 257 + (i - 1) // 7 * 228, 70,
      { opacity = 0.22, flip = i % 2 == 0 })
  end),
  rect(left, 84, right - left, 90, vertical({ "ink", 0.3 }, { "ink", 0 })),
  rect(left, 596, right - left, 100, darker("wood", 0.18)),
  each({ left, right }, function(x) return rect(x - 13, 84, 26, 620, horizontal("#e0a965", "#b9793d"), { rx = 8 }) end),
  board(357), board(585), each(stripes, awningStripe), stroke({ "M", left + 50, -70, "H", right - 50 }, "wood", 18),
  crate(160, "red-apple"), crate(345, "lemon"), crate(530, "grapes"), crate(836, "tangerine"), crate(1021, "pear"),
  crate(1206, "strawberry"),
} }

picture { name = "market/sign", view = { -170, -6, 340, 126 }, origin = { 0, 0 }, svg = {
  stroke("M-90 30L0 2 90 30", darker("wood"), 4), circle(0, 2, 7, "yellow", pen(darker("yellow"), 2)),
  rect(-160, 22, 320, 84, vertical("#f2c78d", "#dca260"), pen(darker("wood", 0.3), 5, { rx = 12 })),
  stroke("M-157 50H157M-157 78H157", "wood", 2), text("FRUIT", 0, 63, 52, { outline = darker("wood", 0.5) }),
  icon("cherries", -112, 64, 52), icon("pineapple", 112, 63, 56),
} }
picture { name = "market/cat", size = 100, pivot = { 0.5, 0.94 }, icon = "cat" }
picture { name = "market/bee", size = 52, icon = "honeybee", params = { flip = true } }

local card = { view = { -83, -104, 166, 216 }, origin = { 0, 0 } }
local function cardSlab(colour) return slab(-79, -100, 158, 200, colour, { radius = 22, lip = 6, gloss = false }) end

picture(with(card, { name = "market/cover", svg = {
  cardSlab "purple",
  clipped(rect(-65, -86, 130, 166, nil, { rx = 11 }), each(42, function(i)
    local row = (i - 1) // 6
    return circle((i - 1) % 6 * 28 - 70 - row % 2 * 14, row * 26 - 81, 4, "white", { opacity = 0.25 })
  end)),
  rect(-65, -86, 130, 166, "none", pen("white", 2.5, { rx = 11, opacity = 0.7 })),
  path(starPath(0, -3, 49, 41, 12), "yellow", pen("yellow", 6)), circle(0, -3, 35, lighter("yellow", 0.45)),
  text("?", 0, -3, 62, { fill = darker("purple", 0.15), outline = false }),
} }))
picture(with(card, { name = "market/plate", svg = {
  cardSlab "yellow", rect(-68, -89, 136, 172, radial("white", "cream"), { rx = 13 }),
} }))

picture { name = "market/flash_card", view = { -240, -280, 480, 568 }, origin = { 0, 0 }, svg = {
  slab(-234, -274, 468, 548, "orange", { rim = 8, gloss = false }),
  clipped(rect(-210, -250, 420, 380, nil, { rx = 24 }), {
    rect(-210, -250, 420, 380, "#fff0bd"),
    each(10, function(i) return place(0, -55, path("M0 0L-50-320H50Z", "cream"), { rotate = i * 36 }) end),
    circle(0, -55, 190, radial("white", { "white", 0 })),
  }),
} }

local function toggle(name, colour, more)
  picture { name = name, size = { 104, 108 }, svg = {
    slab(4, 2, 96, 96, colour, { radius = 48, gloss = false }),
    place(44, 46, { rect(-19, -25, 38, 50, "white", { rx = 7 }), icon("red-apple", 0, -6, 28),
      stroke("M-9 16H9", "ink", 4) }, { rotate = -8 }),
    more,
  } }
end
toggle("market/flash_on", "teal", stroke("M70 36q6 9 1 19M78 29q11 15 2 32", "white", 4.5))
toggle("market/flash_off", "grey", stroke("M26 72L76 22", "white", 13) .. stroke("M26 72L76 22", "red", 7))

local marimba = 12
sound { name = "market/start", together {
  tune { "C5 E5 G5 C6:2", program = marimba, tempo = 420, seconds = 1, gain = -3 },
  speech { "Turn the cards, and find two that are the same!", at = 0.6 },
} }
sound { name = "market/flip", gain = -4, together {
  synth { duration = 0.16, wave = "noise", highpass = 700, lowpass = { 1500, 6000, 2500 },
    volume = { 0.4, 1, 0.3, 0 } },
  note { "G5", program = marimba, seconds = 0.15, at = 0.1, gain = -6 },
} }
