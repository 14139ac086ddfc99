-- The piano sound board: a toy with a window, in which each key of its keyboard shows another panel.
-- src/instruments/sound_board/scene.cpp builds it from the layouts written here.

local S = scenery
local folder = "sound_board/"

-- The play area, and the window's own coordinates.
local left, top, width, height = 112, 134, 1151, 347
local keysTop, keyPitch = 506, 190

local function windowShape(grow, fill, more)
  return rect(left - grow, top - grow, width + 2 * grow, height + 2 * grow, fill, with({ rx = 30 + grow }, more))
end

local function speaker(x)
  return place(x, 330, {
    rect(-24, -110, 48, 220, darker("red", 0.2), { rx = 24 }),
    each(7, function(i) return stroke({ "M-11", (i - 4) * 26, "h22" }, darker("red", 0.5), 8) end),
    circle(0, -152, 19, "yellow", pen("white", 4)), path(starPath(0, 156, 18), "yellow", pen("yellow", 6)),
  })
end

local function ear(x)
  return { circle(x, 112, 68, "white"), circle(x, 112, 61, "red"), circle(x, 112, 36, "#ffc0c6") }
end

-- The room and the toy's case lie in front of the panels, which show through the window.
backdrop { name = folder .. "case", svg = group({
  mask = define("mask", { maskUnits = "userSpaceOnUse", x = S.left, y = S.top, width = S.width,
    height = S.bottom - S.top },
    { S.band(S.top, S.bottom, "white"), windowShape(0, "#000000") }),
}, {
  S.wall("#a5e3f5", "stars"), S.floor(640), S.rug(683, 770, 1500, "purple"), S.bunting(-190, 683, -100, 40),
  S.bunting(683, 1556, -100, 40),
  S.stand("teddy-bear", -76, 700, 170), S.stand("potted-plant", 1452, 690, 180),
  each({ 200, 1166 }, function(x) return { S.shadow(x, 778, 170), slab(x - 56, 660, 112, 118, "yellow") } end),
  ear(410), ear(956), slab(22, 108, 1328, 606, "red", { radius = 76, rim = 7, lip = 18, gloss = false }),
  speaker(66), speaker(1308), windowShape(12, darker("red", 0.25)), windowShape(7, "cream"),
  rect(left - 8, keysTop - 8, width + 16, 186, darker("red", 0.55), { rx = 22 }),
  each({ 66, 1308 }, function(x) return icon("musical-note", x, 590, 50,
    { edit = function(body) return silhouette("cream", body) end }) end),
}) }

local function keyX(tab) return left + width / 2 + (tab - 3.5) * keyPitch end

local function declareTab(name, w, h, draw)
  for _, pressed in ipairs { false, true } do
    picture { name = folder .. name .. (pressed and "_pressed" or ""),
      view = { -w / 2 - 6, -h / 2 - 4, w + 12, h + 16 }, origin = { 0, 0 },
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
  declareTab(fields.name .. "/tab", 184, 172, function(pressed, sink)
    return {
      slab(-92, sink - 86, 184, 172 - sink, pressed and lighter(fields.colour, 0.4) or fields.colour,
        { radius = 24, lip = 14 - sink, gloss = false }),
      place(0, sink, { text(fields.pitch:sub(1, 1), 0, -56, 34), circle(0, 16, 48, "white", { opacity = 0.8 }),
        place(0, 16, fields.badge) }),
    }
  end)
  addTab(fields.name .. "/tab", keyX(tab), keysTop + 86, fields.pitch)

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

panel { name = "animals", colour = "orange", pitch = "C4", badge = icon("cow-face", 0, 0, 78),
  setting = {
    sky("#7fcfff", "#e6f8ff"), S.cloud(250, 40, 100), S.cloud(690, 34, 80), S.hill(120, "#bfeaa6", 16, 1),
    S.fence(-10, 1160, 160),
    S.tree(20, 180, 170, { fruit = "red" }), S.tree(1140, 180, 160), S.hill(166, "#98e07f", 6, 2),
    S.hill(260, "#7fd56f", 8, 4),
    S.grass(40, { 0, 190, width, 150 }), S.flowers(10, { 0, 336, width, 16 }),
  },
  keys = pictured("cries/", {
    { "cow", 170, 108, 166, flip = true }, { "horse", 390, 104, 160, flip = true }, { "elephant", 610, 104, 166 },
    { "monkey", 830, 110, 140 }, { "sheep", 1030, 112, 146, icon = "ewe" },
    { "dog", 100, 266, 130, flip = true }, { "pig", 310, 268, 136, flip = true }, { "duck", 520, 268, 126 },
    { "cat", 730, 266, 130 }, { "rooster", 940, 266, 130 },
  }),
}

panel { name = "sea", colour = "blue", pitch = "D4", badge = icon("spouting-whale", 0, -2, 74),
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

panel { name = "vehicles", colour = "green", pitch = "E4", badge = icon("automobile", 0, -14, 80),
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
    { "ship", 1010, 110, 150 }, { "car", 104, 262, 150, icon = "automobile" },
    { "police_car", 292, 262, 150, icon = "police-car" },
    { "fire_engine", 482, 260, 154, icon = "fire-engine" }, { "ambulance", 672, 262, 150 }, { "bus", 862, 260, 156 },
    { "motorcycle", 1050, 264, 146 },
  }),
}

panel { name = "letters", colour = "purple", pitch = "F4", badge = text("ABC", 0, 0, 44, { fill = "yellow" }),
  setting = { sky("#2a2378", "#7a55d6"), S.stars(150, height), icon("ringed-planet", 58, 290, 84),
    icon("crescent-moon", 1094, 288, 70) },
  keys = each(26, function(i)
    local letter, row = string.char(64 + i), (i - 1) // 9
    local column = (i - 1) % 9 - (row == 2 and 3.5 or 4)
    return { at = { width / 2 + column * 122, 62 + row * 111 }, size = 104,
      draw = { slab(-52, -50, 104, 98, bright(i + row)), text(letter, 0, -5, 62) },
      sound = spokenOver(scale[(i - 1) % 9 + 1], 10, spokenSymbol(letter, { at = 0.03 })) }
  end),
}

-- A caterpillar, with a number and as many spots on each part of its body.
local function segmentAt(i) return 82 + i * 100, 178 + 58 * math.sin(i * 1.05 - 0.2) end
local numberWords = { "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten" }

panel { name = "numbers", colour = "yellow", pitch = "G4", badge = text("123", 0, 0, 48, { fill = "red" }),
  setting = {
    sky("#8fd8ff", "white"), S.sun(900, 52, 86), S.cloud(300, 46, 110), S.cloud(740, 40, 90),
    S.hill(130, "#d3f2b8", 16, 2), S.grass(30, { 0, 160, width, 150 }),
    S.plant(530, 350, 110, 0, "#6fcf85"), S.plant(1130, 360, 120, -10, "#6fcf85"), S.hill(322, "#86d872", 6, 1),
    S.flowers(12, { 0, 336, width, 14 }),
    stroke("M76 150L" .. table.concat(each(10, function(i) return ("%g %g"):format(segmentAt(i)) end), " "), "#4dbb55",
      54),
    each(10, function(i)
      local x, y = segmentAt(i)
      return place(x, y, stroke("M-16 40V68H-26M16 40V68H6", "#3a8e47", 8))
    end),
    place(80, 140, {
      stroke("M-20-50Q-26-78-42-86M20-50Q26-78 42-86", "#3a8e47", 6), circle(-42, -88, 10, "pink"),
      circle(42, -88, 10, "pink"),
      circle(0, 0, 60, vertical("#8fe26f", "#5cc24e"), pen("white", 5)),
      each({ -1, 1 }, function(side)
        return { circle(side * 21, -12, 14, "white"), circle(side * 21 + 3, -11, 8, "ink"),
          ellipse(side * 38, 14, 10, 7, "#ff9d9d") }
      end),
      stroke("M-18 18Q0 40 18 18", "ink", 5),
    }),
  },
  keys = each(numberWords, function(word, i)
    return { at = { segmentAt(i) }, size = 108, sound = spokenOver(scale[i], 12, speech { word .. ".", at = 0.03 }),
      draw = {
        slab(-53, -53, 106, 106, bright(i), { radius = 53, lip = 6, gloss = false }), text(i, 0, -14, 54),
        each(i, function(spot)
          local row = (spot - 1) // 5
          return circle(((spot - 1) % 5 - (math.min(i - row * 5, 5) - 1) / 2) * 11, 20 + row * 11, 4.4, "white")
        end),
      } }
  end),
}

panel { name = "balloons", colour = "pink", pitch = "A4", badge = icon("balloon", 0, 0, 78),
  setting = {
    sky("#62c0ff", "#ffeaf6"), S.rainbow(575, 400, 330, 0.55), S.sun(90, 70, 110), S.cloud(330, 70, 120),
    S.cloud(900, 60, 150),
    S.cloud(1090, 170, 100), S.hill(316, "#b7e89f", 14, 1), icon("circus-tent", 110, 268, 130),
    icon("ferris-wheel", 1040, 268, 140),
    S.cloud(280, 330, 170), S.cloud(870, 330, 170), S.hill(340, "#86d872", 5, 3),
  },
}

-- The black keys show no panel.
declareTab("black", 72, 108, function(pressed, sink)
  return {
    slab(-36, sink / 2 - 54, 72, 108, pressed and "#7a68ad" or "#463769",
      { radius = 16, rim = 3, lip = 12 - sink, gloss = false }),
    path(starPath(0, sink + 10, 15), pressed and "yellow" or "cream", pen(pressed and "yellow" or "cream", 4)),
  }
end)
for _, black in ipairs { { 1.5, "C#4" }, { 2.5, "D#4" }, { 4.5, "F#4" }, { 5.5, "G#4" } } do
  addTab("black", keyX(black[1]), keysTop + 50, black[2])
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
