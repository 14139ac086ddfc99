-- Hand drums by a waterfall in the jungle.

local instrument = require "instrument"
local common = require "common"
local P = require "percussion"
local S = scenery

local hide, rope, flatness = "#ffe9c4", "#fff3d6", 0.38

local function zigzag(y, radius, colour)
  local d = { "M" }
  for i = -6, 6 do
    local across = math.sin(i * math.pi / 13)
    d[#d + 1] = ("%.1f %.1f"):format(across * radius,
      y + radius * flatness * math.sqrt(1 - across ^ 2) + i % 2 * 20 - 10)
  end
  return stroke(d, colour, 6)
end

local function bongo(at, radius, colour, sound)
  return P.key { at = at, size = { 2 * radius, 180 }, sound = note { sound, kit = 0 }, draw = function(hit)
    return {
      path(P.wall(-56, radius - 4, 62, radius * 0.74, flatness), common.tube(colour)),
      zigzag(4, radius * 0.84, "white"),
      P.band(56, radius * 0.74, flatness, "yellow", 10), P.skin(-56, radius, radius * flatness, "wood", hit, hide),
    }
  end }
end

local function conga(at, radius, height, colour, animal, sound)
  local top, bottom, foot = radius * flatness - height / 2, height / 2 - 26, radius * 0.68
  local barrel = { "M", 8 - radius, top, "Q", -radius * 1.25, top + height * 0.3, -foot, bottom, "A", foot,
    foot * flatness, 0, 0, 0,
    foot, bottom, "Q", radius * 1.25, top + height * 0.3, radius - 8, top, "Z" }
  return P.key { at = at, size = { 2 * radius + 10, height }, sound = note { sound, kit = 0 }, draw = function(hit)
    return {
      path(barrel, common.tube(colour)),
      clipped(path(barrel), {
        each(5, function(i)
          return stroke({ "M", (i - 3) * radius / 3, top, "Q", (i - 3) * radius / 2.2, 0, (i - 3) * foot / 3,
            height / 2 }, darker(colour, 0.15), 2)
        end),
        P.band(bottom - 66, radius, flatness, "ink", 38), zigzag(bottom - 66, radius, "yellow"),
      }),
      circle(0, 0, 56, "cream"), icon(animal, 0, 0, hit and 100 or 86),
      P.skin(top, radius, radius * flatness, "wood", hit, hide),
    }
  end }
end

local djembe = P.key { at = { 790, 440 }, size = { 270, 470 },
  sound = together { note { "lowconga", kit = 0, speed = 0.7 },
    note { "C3", program = 116, gain = -3, seconds = 0.7 } },
  draw = function(hit)
    return {
      path("M-128-180C-134-60-90-10-50 20Q-50 120-98 196A98 36 0 0 0 98 196Q50 120 50 20C90-10 134-60 128-180Z",
        common.tube "#b8683a"),
      stroke("M-122-150L-84-22L-78-134L-40 6L-28-122L0 12L28-122L40 6L78-134L84-22L122-150", rope, 5),
      P.band(-20, 84, flatness, "red", 14), P.band(20, 50, flatness, rope, 10),
      P.band(104, 57, flatness, "teal", 22), zigzag(150, 72, "yellow"), P.band(186, 88, flatness, "red", 12),
      P.skin(-182, 134, 51, "red", hit, hide),
    }
  end }

local tambourine = P.key { at = { 250, 268 }, size = { 210, 210 }, round = true, swing = 16,
  sound = note { "tambourine", kit = 0 },
  draw = function(hit)
    return {
      circle(0, 0, 90, vertical("pink", darker("pink", 0.15))), circle(0, 0, 70, hit and "#fff3a8" or hide),
      icon("hibiscus", 0, 0, 92),
      each(6, function(i)
        return place(0, 0, { circle(0, -86, 19, common.tube "yellow", pen(darker "yellow", 2)),
          circle(0, -86, 4, "ink") }, { rotate = i * 60 })
      end),
    }
  end }

local maracas = P.key { at = { 1240, 310 }, size = { 210, 240 }, swing = -14,
  sound = tune { "maracas+shaker! 69+shaker maracas+69!", kit = 0, tempo = 1100, reverb = false },
  draw = function(hit)
    return common.bothSides(function(side)
      local colour, head = lighter(side < 0 and "orange" or "blue", hit and 0.35 or 0), ellipse(0, -112, 47, 58)
      return place(0, 50, {
        rect(-10, -60, 20, 126, common.tube "wood", { rx = 10 }),
        clipped(head, { rect(-50, -172, 100, 120, common.tube(colour)), zigzag(-128, 48, "white"),
          P.band(-100, 48, flatness, "yellow", 9) }),
      }, { rotate = side * 27 })
    end)
  end }

local logDrum = P.key { at = { 1250, 590 }, size = { 200, 130 }, sound = note { "lowblock", kit = 0, speed = 0.75 },
  draw = function(hit)
    return {
      rect(-98, -58, 180, 116, vertical("#c98a4b", "#7f4d2b"), { rx = 30 }),
      ellipse(68, 0, 30, 58, hit and "#fff3a8" or "#f3cf94"),
      ellipse(68, 0, 17, 36, "none", pen("wood", 4)), stroke("M-66-20H14", "#40231a", 18),
      stroke("M-76 18h50M-10 26h34M-60 38h30", "#6b3f24", 4),
      S.leaf(-50, -52, 44, -30),
    }
  end }

local waterfall = {
  rect(540, 90, 290, 494, vertical("#d5f6ff", "#74d3f2"), { rx = 26 }),
  S.scatter(12, { 584, 90, 200, 380 }, function(x, y, _, dice)
    return stroke({ "M", x, y, "v", dice(40, 90) }, "white", 5, { opacity = 0.6 })
  end),
  each(6, function(i)
    return common.bothSides(function(side)
      return S.rock(685 + side * (190 + i * 8 + i % 2 * 24), 70 + i * 90, 200 + i * 10,
        i % 2 == 0 and "#8fb8ac" or "#a0c6b6")
    end)
  end),
  S.plant(530, 90, 130, -24), S.plant(840, 90, 130, 24),
}

instrument { name = "drum2", ambience = "leaves",
  backdrop = {
    S.sky("#5ccf9c", "#e6f9bd", 560),
    S.scatter(12, { S.left, 470, S.width, 90 }, function(x, y, _, dice)
      return circle(x, y, dice(110, 170), "#8fd99a")
    end),
    waterfall, S.scatter(9, { S.left, 590, S.width, 10 }, function(x, y) return S.plant(x, y, 170, 0, "#55bf78") end),
    S.hill(590, "#7fd066", 12), ellipse(683, 690, 680, 76, "#e3bd7d"), S.grass(24, { S.left, 770, S.width, 120 }),
    S.vine(50, 400), S.vine(250, 190), S.vine(1240, 330), S.vine(1400, 440),
    S.scatter(11, { S.left, -100, S.width, 30 }, function(x, y, _, dice)
      return S.plant(x, y, 120 + math.abs(x - 683) / 7, dice(160, 200))
    end),
    icon("parrot", 1040, 190, 120), stroke("M930 232Q1060 262 1140 196Q1240 130 1560 120", "#7f4d2b", 14),
    S.leaf(1150, 190, 56, -10), S.leaf(980, 240, 46, -140), icon("butterfly", 140, 160, 64, { rotate = -20 }),
    S.shadow(230, 684, 380), path("M70 590L56 676Q230 712 404 676L390 590Z", common.tube "#9a6238"),
    ellipse(230, 590, 160, 34, "#f3cf94"),
    rect(190, 490, 90, 40, "wood"), S.shadow(536, 668, 210), S.shadow(790, 670, 250), S.shadow(1038, 668, 190),
    S.shadow(1246, 652, 220),
    S.plant(-70, 800, 260, 16), S.plant(1440, 820, 260, -16),
  },
  keys = {
    bongo({ 142, 510 }, 88, "purple", "lowbongo"), bongo({ 318, 510 }, 76, "blue", "highbongo"),
    conga({ 536, 460 }, 108, 420, "orange", "tiger-face", "lowconga"), djembe,
    conga({ 1038, 480 }, 96, 380, "teal", "monkey-face", "conga"), logDrum, tambourine, maracas,
  },
}
