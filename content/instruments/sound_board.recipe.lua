-- The piano sound board: a toy with a window, in which each key of its keyboard shows another panel.
-- src/instruments/sound_board/scene.cpp builds it from the layouts written here.

local common = require "common"
local S = scenery
local folder = "sound_board/"

-- The play area, and the window's own coordinates.
local left, top, width, height = 112, 134, 1151, 347
local keysTop, keyPitch, keyHeight = 506, 204, 156

local function windowShape(grow, fill, more)
  return rect(left - grow, top - grow, width + 2 * grow, height + 2 * grow, fill, with({ rx = 30 + grow }, more))
end

-- The room and the toy's case lie in front of the panels, which show through the window.
backdrop { name = folder .. "case", svg = group({
  mask = define("mask", { maskUnits = "userSpaceOnUse", x = S.left, y = S.top, width = S.width,
    height = S.bottom - S.top },
    { S.band(S.top, S.bottom, "white"), windowShape(0, "#000000") }),
}, {
  S.wall("#bfeaf7", "plain"), S.floor(620), S.rug(683, 770, 1500, "purple"), S.bunting(-190, 683, -100, 40),
  S.bunting(683, 1556, -100, 40),
  S.stand("teddy-bear", -76, 700, 170), S.stand("potted-plant", 1452, 690, 180),
  each({ 190, 1184 }, function(x) return { S.shadow(x, 778, 150), slab(x - 44, 650, 88, 128, "yellow") } end),
  each({ { 44, 250, -14, "purple" }, { 40, 390, 10, "orange" }, { 1328, 230, 12, "teal" }, { 1330, 376, -10, "pink" } },
    function(at)
      return icon("musical-note", at[1], at[2], 56,
        { rotate = at[3], edit = function(body) return silhouette(at[4], body) end })
    end),
  slab(left - 30, top - 16, width + 60, 440, "red", { radius = 50, rim = 5, lip = 0, gloss = false }),
  windowShape(6, "cream"),
  slab(44, keysTop - 16, 1287, 192, "red", { radius = 40, rim = 5, lip = 10, gloss = false }),
  rect(70, keysTop - 5, 1235, keyHeight + 8, darker("red", 0.55), { rx = 22 }),
}) }

local function keyX(tab) return left + width / 2 + (tab - 3.5) * keyPitch end

local function declareTab(name, w, h, draw)
  for _, pressed in ipairs { false, true } do
    picture { name = folder .. name .. (pressed and "_pressed" or ""),
      view = { -w / 2 - 3, -h / 2 - 3, w + 6, h + 12 }, origin = { 0, 0 },
      svg = draw(pressed, pressed and 8 or 0) }
  end
end

local layout = { tabs = {}, panels = {} }

local function addTab(name, x, y, pitch)
  local number = #layout.tabs
  sound { name = folder .. "tab" .. number, note { pitch, program = 0 } }
  layout.tabs[number + 1] = { picture = folder .. name, at = toWorld { x, y }, sound = folder .. "tab" .. number }
end

-- A panel and the tab that shows it. A key has `at` in the window, a `size`, a body to `draw` and a `sound`: a source,
-- or the name of a shared clip.
local function panel(fields)
  local tab, name = #layout.panels + 1, folder .. fields.name .. "/"
  local keyWidth = keyPitch - 6
  declareTab(fields.name .. "/tab", keyWidth, keyHeight, function(pressed, sink)
    local function key(fill, shorter)
      return rect(-keyWidth / 2, sink - keyHeight / 2, keyWidth, keyHeight - sink - shorter, fill, { rx = 18 })
    end
    return {
      key(fields.colour, 0), key(pressed and lighter(fields.colour, 0.55) or vertical("#ece8f7", "white"), 20 - sink),
      place(0, sink - 8, fields.badge),
    }
  end)
  addTab(fields.name .. "/tab", keyX(tab), keysTop + keyHeight / 2, fields.pitch)

  picture { name = name .. "setting", view = { -4, -4, width + 8, height + 8 }, origin = { 683 - left, 384 - top },
    svg = fields.setting }
  layout.panels[tab] = { name = fields.name, setting = name .. "setting", lamp = toWorld { keyX(tab), keysTop - 8 },
    keys = each(fields.keys or {}, function(key, number)
      local reach = key.size * 0.6
      picture { name = name .. number, view = { -reach, -reach, 2 * reach, 2 * reach }, svg = key.draw, trim = true }
      if type(key.sound) == "table" then sound { name = name .. number, family = "voice", key.sound } end
      return { picture = name .. number, at = toWorld { left + key.at[1], top + key.at[2] },
        sound = type(key.sound) == "table" and name .. number or key.sound }
    end) }
end

-- Keys from rows of {clip, x, y, size, icon, flip}.
local function pictured(family, rows)
  return each(rows, function(row)
    return { at = { row[2], row[3] }, size = row[4], sound = family .. row[1],
      draw = outlined("white", 4, icon(row.icon or row[1], 0, 0, row[4], { flip = row.flip })) }
  end)
end

local function sky(from, to) return rect(-4, -4, width + 8, height + 8, vertical(from, to)) end
local function spokenOver(pitch, program, voice)
  return together { note { pitch, program = program, hold = 0.4, gain = -7 }, voice }
end
local scale = { "C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6", "D6", "E6" }

panel { name = "animals", colour = "orange", pitch = "C4", badge = icon("cow-face", 0, 0, 116),
  setting = {
    sky("#7fcfff", "#e6f8ff"), S.cloud(270, 44, 90), S.cloud(730, 36, 76), S.hill(104, "#cdeeb4", 18, 1),
    S.tree(10, 150, 140, { fruit = "red" }), S.hill(146, "#a8e58e", 8, 2), S.hill(270, "#8bdb79", 8, 4),
    S.flower(1100, 330, 70, "pink"), S.flower(1060, 340, 50, "yellow"),
  },
  keys = pictured("cries/", {
    { "cow", 170, 94, 176, flip = true }, { "horse", 392, 92, 168, flip = true }, { "elephant", 614, 92, 172 },
    { "monkey", 832, 96, 156 }, { "sheep", 1044, 96, 164, icon = "ewe" },
    { "dog", 100, 260, 152, flip = true }, { "pig", 300, 260, 160, flip = true }, { "duck", 510, 260, 150 },
    { "cat", 724, 260, 152 }, { "rooster", 936, 260, 152 },
  }),
}

panel { name = "sea", colour = "blue", pitch = "D4", badge = icon("spouting-whale", 0, 0, 112),
  setting = {
    sky("#5fdcf2", "#1f74cf"), S.sunbeams(), path(S.rolling(270, 26, 560, 1.2), "#1560b8", { opacity = 0.3 }),
    S.seaweed(24, 340, 230, "#4fd36f"), S.seaweed(1130, 340, 250), S.seaweed(640, 340, 100), S.sand(320),
    S.coral(90, 340, 84),
    S.coral(370, 340, 64, "orange"), S.rock(900, 346, 76, "#8f8fd0"),
    S.scatter(14, { 0, 20, width, 240 }, function(x, y, _, dice) return S.bubble(x, y, dice(10, 26)) end),
  },
  keys = pictured("cries/", {
    { "dolphin", 140, 98, 160, flip = true }, { "whale", 410, 96, 176, icon = "spouting-whale" },
    { "orca", 690, 98, 164 },
    { "seal", 960, 98, 150 }, { "fish", 250, 254, 130, icon = "tropical-fish", flip = true },
    { "octopus", 520, 262, 144 },
    { "turtle", 780, 256, 144 }, { "crab", 1030, 270, 124 },
  }),
}

panel { name = "vehicles", colour = "green", pitch = "E4", badge = icon("automobile", 0, -18, 120),
  setting = {
    sky("#8fb4ff", "#fff0f4"), S.cloud(330, 44, 96), S.cloud(840, 36, 84), S.cloud(1110, 60, 70),
    S.hill(150, "#bfeaa6", 10, 1),
    S.pine(560, 160, 70), S.tree(330, 166, 76),
    path("M850 230Q840 150 920 140H1160V230Z", "#52c4f0", pen("#f3dca0", 8)),
    stroke("M0 186H300", "wood", 12, { stroke_dasharray = "2 22" }), stroke("M0 180H304", "#6c668c", 5),
    rect(-4, 212, width + 8, 12, "#e9e2d6"), rect(-4, 224, width + 8, 130, "#8985a6"),
    stroke("M0 286H1160", "white", 5, { stroke_dasharray = "36 30", opacity = 0.7 }),
  },
  keys = pictured("vehicles/", {
    { "train", 140, 104, 156, icon = "locomotive" }, { "aeroplane", 450, 86, 136, icon = "airplane" },
    { "helicopter", 720, 82, 146 },
    { "ship", 1010, 104, 160 }, { "car", 126, 250, 176, icon = "automobile" },
    { "police_car", 350, 250, 176, icon = "police-car" }, { "fire_engine", 576, 252, 172, icon = "fire-engine" },
    { "bus", 802, 250, 178 }, { "motorcycle", 1026, 254, 168 },
  }),
}

panel { name = "letters", colour = "purple", pitch = "F4", badge = text("ABC", 0, 4, 66, { fill = "purple" }),
  setting = { sky("#2a2378", "#7a55d6"), S.stars(50, height), icon("ringed-planet", 58, 290, 84),
    icon("crescent-moon", 1094, 288, 70) },
  keys = each(26, function(i)
    local letter, row = string.char(64 + i), (i - 1) // 9
    local column = (i - 1) % 9 - (row == 2 and 3.5 or 4)
    return { at = { width / 2 + column * 122, 62 + row * 111 }, size = 104,
      draw = { slab(-52, -50, 104, 98, bright(i + row)), text(letter, 0, -5, 62) },
      sound = spokenOver(scale[(i - 1) % 9 + 1], 10, spokenSymbol(letter, { at = 0.03 })) }
  end),
}

-- Two caterpillars, with a number and as many spots on each part of their bodies. The head is number 0.
local function partAt(row, part) return 110 + row * 196 + part * 146, 86 + row * 166 + (part % 2 * 2 - 1) * 7 end
local numberWords = { "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten" }

local function caterpillar(row)
  local headX, headY = partAt(row, 0)
  return {
    stroke({ "M", headX, headY + 12, "H", (partAt(row, 5)) }, "#4dbb55", 60),
    each(5, function(part)
      local x, y = partAt(row, part)
      return place(x, y, stroke("M-20 50V82H-32M20 50V82H8", "#3a8e47", 8))
    end),
    place(headX + 6, headY + 22, {
      common.bothSides(function(side)
        return { stroke({ "M", side * 20, -50, "q", side * 6, -24, side * 24, -32 }, "#3a8e47", 6),
          circle(side * 44, -82, 10, "pink") }
      end),
      circle(0, 0, 64, vertical("#8fe26f", "#5cc24e"), pen("white", 5)), common.face(0, 0, 104),
    }),
  }
end

local function spots(count)
  return each(count, function(spot)
    local row = (spot - 1) // 5
    return circle(((spot - 1) % 5 - (math.min(count - row * 5, 5) - 1) / 2) * 16, 22 + row * 16, 6.4, "white")
  end)
end

panel { name = "numbers", colour = "yellow", pitch = "G4", badge = text("123", 0, 4, 72, { fill = "yellow" }),
  setting = {
    sky("#8fd8ff", "white"), S.sun(1060, 70, 110), S.hill(140, "#d3f2b8", 10, 2), S.hill(310, "#a8e58e", 6, 1),
    S.stand("mushroom", 70, 332, 90), S.flower(160, 336, 90, "pink"), caterpillar(0), caterpillar(1),
  },
  keys = each(numberWords, function(word, i)
    return { at = { partAt((i - 1) // 5, (i - 1) % 5 + 1) }, size = 142,
      sound = spokenOver(scale[i], 12, speech { word .. ".", at = 0.03 }),
      draw = {
        slab(-70, -70, 140, 140, bright(i), { radius = 70, lip = 8, gloss = false }), text(i, 0, -22, 72), spots(i),
      } }
  end),
}

panel { name = "balloons", colour = "pink", pitch = "A4", badge = icon("balloon", 0, 2, 116),
  setting = {
    sky("#62c0ff", "#ffeaf6"), S.rainbow(575, 400, 330, 0.55), S.sun(90, 70, 110), S.cloud(330, 70, 120),
    S.cloud(900, 60, 150),
    S.cloud(1090, 170, 100), S.hill(316, "#b7e89f", 14, 1), icon("circus-tent", 110, 268, 130),
    icon("ferris-wheel", 1040, 268, 140),
    S.cloud(280, 330, 170), S.cloud(870, 330, 170), S.hill(340, "#86d872", 5, 3),
  },
}

-- The black keys show no panel.
declareTab("black", 64, 92, function(pressed, sink)
  return {
    slab(-32, sink / 2 - 46, 64, 92, pressed and "#7a68ad" or "#463769",
      { radius = 14, rim = 0, lip = 12 - sink, gloss = false }),
    path(starPath(0, sink + 4, 13), pressed and "yellow" or "cream", pen(pressed and "yellow" or "cream", 4)),
  }
end)
for _, black in ipairs { { 1.5, "C#4" }, { 2.5, "D#4" }, { 4.5, "F#4" }, { 5.5, "G#4" } } do
  addTab("black", keyX(black[1]), keysTop + 42, black[2])
end

picture { name = folder .. "lamp", view = { -40, -40, 80, 80 }, svg = {
  circle(0, 0, 38, radial({ "#fff3b0", 0.9 }, { "#fff3b0", 0 })), path(starPath(0, 0, 17), "yellow", pen("white", 4)),
} }

data { name = folder .. "layout", value = layout }

for _, colour in ipairs(brightNames) do
  picture { name = folder .. "balloon/" .. colour, view = { -65, 0, 130, 220 }, size = { 104, 176 }, origin = { 0, 72 },
    svg = include("balloon.svg", { colour = palette[colour] }) }
  picture { name = folder .. "burst/" .. colour, view = { -80, -80, 160, 160 }, svg = {
    path(starPath(0, 0, 48, 24, 9), "white", pen("white", 5)), path(starPath(0, 0, 32, 16, 9), lighter(colour, 0.3)),
    each(9, function(i)
      return place(0, 0, i % 2 == 0 and circle(0, -64, 7, colour) or path("M-11-56Q0-50 12-58L3-76Z", colour,
        pen(colour, 3)), { rotate = i * 40 + 20 })
    end),
  } }
end
