-- The popups and the celebration.

-- Bouncing rainbow letters with an ink edge and a white rim, centred on the origin.
local function rainbowWords(words, size)
  local function layer(y, edge, paintOf)
    local letters, hop, shown = {}, 0, 0
    for letter in words:gmatch " ?%S" do
      shown = shown + 1
      local height = size * (shown % 2 == 0 and -0.025 or 0.025)
      letters[shown] = element("tspan", pen(paintOf(shown), edge * size, {
        dx = size * (letter:find " " and 0.2 or 0.035), dy = height - hop, fill = paintOf(shown),
      }), (letter:gsub(" ", "")))
      hop = height
    end
    local font = { y = size * (0.3 + y), font_family = "Dosis", font_weight = 800, font_size = size, text_anchor = "middle" }
    return element("text", font, letters)
  end
  local function plain(colour) return function() return colour end end
  return {
    layer(0, 0.24, plain "white"), layer(0.05, 0.24, plain "white"), layer(0, 0.145, plain "ink"), layer(0.05, 0.145, plain "ink"),
    layer(0.03, 0.045, function(i) return darker(bright(i)) end), layer(0, 0.045, bright),
    layer(-0.006, 0.002, function(i) return lighter(bright(i), 0.25) end),
  }
end

for i, words in ipairs(require "praise_words") do
  picture { name = "praise/word" .. i, view = { -460, -120, 920, 240 }, trim = true, svg = rainbowWords(words, 140) }
end
picture { name = "celebration/title", view = { -560, -150, 1120, 300 }, trim = true, svg = rainbowWords("Excellent!", 196) }

local function cloud(y, fill)
  local puffs = { { -320, 28, 46 }, { -240, 12, 66 }, { -130, 14, 76 }, { 0, 12, 82 }, { 130, 14, 76 }, { 240, 12, 66 }, { 320, 28, 46 } }
  return each(puffs, function(puff) return ellipse(puff[1], puff[2] + y, puff[3] * 1.3, puff[3] * 0.9, fill) end)
end

-- The band stands at the origin.
picture { name = "celebration/cloud", view = { -400, -90, 800, 200 }, origin = { 0, 0 }, svg = { cloud(12, "#d5d9fb"), cloud(0, "white") } }

local function sticker(name, body)
  picture { name = name, view = { -64, -64, 128, 128 }, scale = 2, svg = outlined("white", 5, body) }
end

local function star(colour)
  return {
    path(starPath(0, 7, 46, 25), darker(colour), pen(darker(colour), 12)),
    path(starPath(0, 2, 46, 25), vertical(lighter(colour, 0.45), colour), pen(colour, 12)),
  }
end

picture { name = "popups/star", view = { -64, -64, 128, 128 }, scale = 3, svg = {
  outlined("white", 5, star "yellow"), stroke("M-8 11Q0 19 8 11", "ink", 3.5),
  each({ -11, 11 }, function(x) return { ellipse(x, -1, 4, 5.5, "ink"), circle(x + 1, -3, 1.5, "white") } end),
} }

-- They come to rest at any angle, so none has a right way up.
for i, body in ipairs {
  star "yellow", scenery.blossom(0, 0, 100, "pink"), icon("lollipop", 0, 0, 104), star "teal", icon("party-popper", 0, 0, 100),
  icon("candy", 0, 0, 104), star "orange", icon("bell", 0, 0, 96), scenery.blossom(0, 0, 100, "purple"), icon("maracas", 0, 0, 104),
} do
  sticker("celebration/piece" .. i, body)
end

-- Grey, for the game to tint; the shine and the string keep their own colour.
local balloonSkin = path "M0-108C58-108 94-64 94-11C94 50 43 112 0 112S-94 50-94-11C-94-64-58-108 0-108Z"
picture { name = "celebration/balloon", view = { -100, -130, 200, 260 }, svg = {
  path("M0 104L-13 125Q0 129 13 125Z", "#d4d4d4", pen("#d4d4d4", 4)),
  clipped(balloonSkin, { rect(-100, -110, 200, 224, "#d8d8d8"), ellipse(-12, -20, 96, 116, "white") }),
} }
picture { name = "celebration/balloon_shine", view = { -100, -130, 200, 370 }, origin = { 0, 0 }, svg = {
  stroke("M0 128C-22 154 22 178 3 204Q-5 218 0 232", "white", 4),
  stroke("M-66-26Q-62-66-30-80", "white", 15, { opacity = 0.65 }), circle(-65, 2, 7, "white", { opacity = 0.65 }),
  each({ -26, 26 }, function(x)
    return { ellipse(x, 4, 9, 12, "ink"), circle(x + 3, -1, 3.5, "white"), ellipse(x * 1.9, 28, 13, 8, "white", { opacity = 0.35 }) }
  end),
  stroke("M-18 32Q0 52 18 32", "ink", 7),
} }

picture { name = "popups/offline", view = { -170, -120, 340, 240 }, svg = outlined("white", 6, {
  group({ fill = "#a9c4ee" }, { circle(-88, 34, 58), circle(-10, -18, 84), circle(84, 28, 64), rect(-88, 30, 172, 62) }),
  group({ fill = "#cfe1fb" }, { circle(-88, 28, 54), circle(-10, -22, 79), circle(82, 22, 59), rect(-88, 26, 172, 55) }),
  each({ -42, 26 }, function(x) return { stroke({ "M", x - 14, 12, "q14 14 28 0" }, "ink", 6), ellipse(x * 1.55 + 4, 40, 14, 9, "#ffb3c4") } end),
  ellipse(-8, 48, 9, 11, "ink"), text("z", 100, -66, 48, { fill = "purple", outline = false }), text("z", 132, -90, 36, { fill = "purple", outline = false }),
}) }

picture { name = "popups/television", icon = "television", size = 160 }

sound { name = "popups/ta_da", family = "sfx", tune {
  tempo = 420, seconds = 1, { "G4 C5 E5 G5+C6:4", program = 9 }, { "G4 C5 E5 C4+G4+E5:4", program = 46 },
} }
sound { name = "popups/clap", family = "sfx", together {
  note { 39, kit = 0, seconds = 0.4 }, note { 39, kit = 25, seconds = 0.4, at = 0.012, gain = -5 },
} }
sound { name = "celebration/cheer", family = "sfx", together {
  note { "C4", program = 126, hold = 2.4, seconds = 3, fade = 1, gain = -2 },
  tune { "C5 E5 G5 C6:2 G5 C6:5", program = 56, tempo = 420, seconds = 2.2 },
} }
sound { name = "celebration/pop_them", speech { "Pop the balloons!", speed = 1.08 } }
