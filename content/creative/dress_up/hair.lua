-- Hair styles. Each has a `front` over the face and a `back` behind the body. Both keep within one dome, which any hat
-- covers; what rises above the dome is the `top`, which is put away under a hat.

local D = require "draw"
local H = {}

local dome = "M-124-140C-136-226-80-278 0-278C80-278 136-226 124-140"

-- One gradient runs through all the pieces, so that they join without a seam.
local function tone(colour)
  return define("linearGradient", { gradientUnits = "userSpaceOnUse", x1 = 0, x2 = 0, y1 = -300, y2 = 60 }, {
    element("stop", { offset = 0, stop_color = lighter(colour, 0.14) }),
    element("stop", { offset = 0.4, stop_color = colour }),
    element("stop", { offset = 1, stop_color = darker(colour, 0.14) }),
  })
end

local function strands(d, colour) return stroke(d, darker(colour, 0.3), 2.4, { opacity = 0.55 }) end

local function lock(d, colour, lines)
  return path(d, tone(colour), pen(darker(colour, 0.45), 2.8)) .. (lines and strands(lines, colour) or "")
end

local function nape(colour) return blurred(10, ellipse(0, -36, 72, 56, darker(colour, 0.34))) end

local function ringlets(colour, x, y, rx, ry, count, from, to)
  return each(count, function(i)
    local angle = math.rad(from + (to - from) * (i - 0.5) / count)
    return place(x + rx * math.sin(angle), y - ry * math.cos(angle),
      stroke("M-9 4A10 10 0 1 1 8 5", lighter(colour, 0.26), 3), { rotate = i * 67 })
  end)
end

-- A hairline runs from the right temple to the left one; its second path is the strands above it.
local fringes = {
  bangs = { "Q121-118 108-104Q106-150 92-182Q72-180 56-184L49-206L43-184Q0-180-32-184L-38-208L-46-184Q-70-180-92-182"
    .. "Q-106-150-108-104Q-121-118-124-140", "M49-206Q44-232 30-252M-38-208Q-36-232-24-254M92-182Q88-216 70-240"
    .. "M-92-182Q-88-216-70-240M6-186V-212" },
  parted = { "Q121-122 108-112C104-176 40-172 0-228C-40-172-104-176-108-112Q-121-122-124-140",
    "M0-228V-272M14-240C50-200 96-204 114-160M-14-240C-50-200-96-204-114-160" },
  swept = { "Q121-122 108-112C108-160 76-184 58-222C40-196 16-184-14-180Q-2-190 2-202C-24-182-56-176-84-176"
    .. "Q-104-154-108-112Q-121-122-124-140", "M58-222Q56-246 44-268M2-202Q26-220 38-246M-84-176Q-40-196-10-232"
    .. "M72-230Q104-204 114-166" },
  tufts = { "L106-120Q104-156 92-186Q86-178 74-174Q78-190 70-206Q54-186 28-180Q38-194 36-210Q12-186-18-182"
    .. "Q-6-194-6-208Q-30-186-60-182Q-52-192-52-202Q-70-186-92-180Q-104-154-106-120L-124-140",
    "M70-206Q66-226 54-240M36-210Q34-226 26-240M-6-208Q0-222 2-236M-52-202Q-44-220-34-232" },
  combed = { "L106-120Q106-166 84-194Q66-202 58-220C20-190-44-186-88-194Q-106-164-106-120L-124-140",
    "M58-220Q62-246 52-268M44-232C0-208-60-208-104-204M76-226Q102-210 114-176" },
  cropped = { "L106-120Q104-164 88-196Q50-216 0-208Q-50-216-88-196Q-104-164-106-120L-124-140",
    "M0-212V-232M40-214L34-234M-40-214L-34-234M78-206L68-226M-78-206L-68-226" },
  bowl = { "Q116-134 106-138L100-174Q80-184 62-186L57-202L52-187Q0-192-24-189L-28-206L-34-188Q-76-186-100-174L-106-138"
    .. "Q-116-134-124-140", "M57-202Q50-234 26-260M-28-206Q-26-236-12-262M-76-186Q-72-222-48-248M14-192V-222" },
  curls = { "A14 14 0 0 1 102-146A20 20 0 0 1 86-182A24 24 0 0 1 48-200A28 28 0 0 1 0-206A28 28 0 0 1-48-200"
    .. "A24 24 0 0 1-86-182A20 20 0 0 1-102-146A14 14 0 0 1-124-140" },
}

local function style(colour, fringe, parts)
  local hairline, lines = table.unpack(fringes[fringe])
  local front = dome .. hairline .. "Z"
  local gleam = path("M-92-216Q-72-256-26-264L-30-252L-40-256L-44-244L-56-248L-60-234L-72-238L-78-222Z"
    .. "M44-258Q70-250 86-228L74-230L70-238L60-238L56-248L46-246Z", mix(colour, "#ffe9d6", 0.5), { opacity = 0.55 })
  return {
    back = { parts.back, path(dome, colour, pen(darker(colour, 0.45), 5)) },
    top = parts.top,
    front = {
      clipped(ellipse(0, -150, 109, 104), place(0, 7, path(front, "#a04a3a"), { opacity = 0.2 })),
      path(front, tone(colour)), stroke("M124-140" .. hairline, darker(colour, 0.45), 2.8),
      lines and { gleam, strands(lines, colour) } or ringlets(colour, 0, -160, 98, 78, 7, -80, 80), parts.front,
    },
  }
end

function H.pigtails(colour, ribbon)
  return style(colour, "bangs", {
    back = D.both(lock("M112-170C150-204 200-170 194-112C190-76 176-62 190-36C160-38 150-52 146-62Q142-50 146-40"
      .. "C112-62 128-110 112-140Z", colour, "M140-166C176-156 172-100 168-66M134-146Q152-110 146-62")),
    front = D.both(place(127, -164, D.bow(0, 0, 54, ribbon), { rotate = 68 })),
  })
end

function H.long(colour, clip)
  return style(colour, "swept", {
    back = { lock(D.mirror "M0-200L123-170C134-110 126-50 140 10Q144 50 112 62L104 48Q92 66 60 62L0 60", colour),
      nape(colour), D.both(strands("M116-90C116-40 126 0 118 40M94-60Q102 0 96 30", colour)) },
    front = D.flower(92, -180, 21, clip),
  })
end

function H.waves(colour)
  return style(colour, "parted", {
    back = { lock(D.mirror("M0-200L122-176C150-140 128-120 146-92C166-60 134-44 150-14C166 22 132 34 124 56"
      .. "C110 80 80 74 66 60L0 60"), colour), nape(colour),
      D.both(strands("M126-104C144-66 112-50 128-14C138 14 112 26 106 52M100-64C92-36 112-16 98 14", colour)) },
  })
end

function H.bob(colour, clip)
  return style(colour, "bangs", {
    back = { lock(D.mirror "M0-200L122-176C140-130 150-84 128-56Q108-34 60-42L0-44", colour),
      D.both(strands("M130-104Q130-66 104-52", colour)) },
    front = D.heart(-96, -172, 34, "white") .. D.heart(-96, -172, 27, clip),
  })
end

function H.braids(colour, ribbon)
  local plait = each(5, function(i)
    return place(84 + i * 4, 18 - i * 24, lock(D.oval(0, 0, 14 + i, 17), colour, "M-12-6Q2-2 8 12"),
      { flip = i % 2 == 0 })
  end)
  return style(colour, "parted", {
    front = D.both { lock("M84 10Q64 34 80 56Q84 46 88 44Q92 52 98 52Q106 30 90 10Z", colour), plait,
      D.bow(87, 11, 42, ribbon) },
  })
end

local function bun(x, y, r, colour)
  return lock(D.oval(x, y, r), colour,
    { "M", x - r * 0.6, y + r * 0.3, "q0", -r * 0.9, r * 0.9, -r * 0.95, "M", x - r * 0.1, y + r * 0.4, "q0", -r * 0.6,
      r * 0.65, -r * 0.7 })
end

function H.bun(colour, ribbon)
  return style(colour, "swept", { top = { bun(0, -304, 46, colour), D.cord("M-38-276Q0-292 38-276", ribbon, 13) } })
end

function H.twinBuns(colour, ribbon)
  return style(colour, "parted", {
    top = D.both { bun(98, -268, 42, colour), D.cord("M60-270Q96-262 110-228", ribbon, 12) },
  })
end

function H.ponytail(colour, ribbon)
  return style(colour, "swept", {
    back = lock("M-112-176C-160-206-212-160-200-96C-194-56-170-44-186-4C-160-8-150-22-146-34Q-140-20-146-6"
      .. "C-104-40-134-100-112-140Z", colour, "M-144-166C-190-140-166-80-166-36M-134-146Q-156-100-146-34"),
    front = D.ball(-128, -172, 12, ribbon) .. D.ball(-126, -151, 12, ribbon),
  })
end

function H.ringlets(colour)
  return style(colour, "curls", {
    back = { lock(D.bumps(0, -112, 148, 98, 17), colour), ringlets(colour, 0, -112, 134, 78, 12, 55, 305) },
    top = { lock(D.bumps(0, -170, 148, 122, 11, -92, 92), colour), ringlets(colour, 0, -170, 138, 116, 9, -86, 86) },
  })
end

function H.curly(colour)
  return style(colour, "curls", {
    back = D.both(lock(D.bumps(114, -160, 20, 28, 5), colour)),
    top = { lock(D.bumps(0, -184, 134, 108, 10, -92, 92), colour), ringlets(colour, 0, -180, 124, 104, 7, -76, 76) },
  })
end

function H.tousled(colour)
  return style(colour, "tufts", {
    top = lock("M-120-190Q-134-200-144-218Q-126-216-114-222Q-116-242-108-260Q-96-252-80-256Q-50-292 6-284Q6-302-6-314"
      .. "Q24-310 34-286Q48-302 72-300Q60-290 60-274Q104-262 116-228Q128-220 142-222Q134-202 120-190Z", colour),
  })
end

function H.spiky(colour)
  return style(colour, "tufts", {
    top = lock(D.mirror("M0-336Q20-312 26-288Q46-310 70-318Q74-292 70-270Q96-282 122-280Q118-254 108-236"
      .. "Q132-236 152-226Q138-204 122-186L0-200"), colour, "M0-312V-282M56-296L46-274M-56-296L-46-274"),
  })
end

function H.combed(colour) return style(colour, "combed", {}) end

function H.bowl(colour)
  local sprout = lock("M0-276Q-8-306-34-304Q-12-318 6-290Q18-312 38-306Q18-298 12-274Z", colour)
  return style(colour, "bowl", { top = sprout })
end

function H.quiff(colour)
  return style(colour, "combed", {
    top = lock("M-112-210C-144-240-140-280-122-304Q-114-284-98-282C-100-304-88-322-70-330Q-68-310-50-304"
      .. "C-44-318-30-326-14-328Q-14-310 4-304C60-304 108-274 116-210Z", colour,
      "M-98-282Q-92-266-78-256M-50-304Q-40-286-20-278M4-304Q26-296 40-278"),
  })
end

function H.crest(colour, dye)
  return style(colour, "cropped", {
    top = lock("M-46-262Q-62-284-60-306L-36-296Q-38-322-24-338L-6-316Q2-338 22-348L28-312L52-322L48-292L66-294L46-262Z",
      dye),
    front = { path("M-50-269Q0-290 50-269Q44-226 2-192Q-42-222-50-269Z", tone(dye)),
      stroke("M50-269Q44-226 2-192Q-42-222-50-269", darker(dye, 0.45), 2.8),
      strands("M2-210V-268M-14-226Q-26-246-28-268M18-228Q28-246 30-266", dye) },
  })
end

function H.shaggy(colour)
  return style(colour, "swept", {
    back = lock(D.mirror("M0-200L122-176Q128-140 148-116L132-114Q134-92 148-76Q126-74 116-80"
      .. "Q116-62 122-50Q90-48 70-62L0-70"), colour),
  })
end

return H
