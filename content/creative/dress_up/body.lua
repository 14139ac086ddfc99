-- The children themselves. Both have one figure and one pose, so that they can share clothes: one hand rests on the
-- hip, and the other is raised to hold an instrument.

local D = require "draw"
local B = { arms = { "M-42-10L-90 32Q-101 43-91 53L-66 78", "M42-10L82 42Q91 53 103 45L130 24" }, fist = { 141, 15 } }

local skull = D.mirror "M0-252C66-252 108-214 110-150C114-84 72-46 0-46"
local smile = "M-25-93Q0-86 25-93C24-57-24-57-25-93Z"
local lash = "#3a2038"

local function line(skin) return mix(skin, "#8a3a2c", 0.55) end
local function shade(skin) return mix(skin, "#c8553f", 0.24) end
local function flesh(d, skin) return path(d, skin, pen(line(skin), 2.6)) end

function B.figure(child)
  local skin = child.skin
  local leg = "M4 100H52C54 150 50 200 46 240C50 252 66 256 66 267"
    .. "Q66 273 56 273H22Q12 273 13 262L15 240C10 200 6 150 4 100Z"
  return {
    D.both {
      path(leg, horizontal(shade(skin), { skin, at = 0.35 }), pen(line(skin), 2.6)),
      stroke("M24 186q7 4 14 0", shade(skin), 2.5), stroke("M58 266v6M51 266v6M44 267v5", line(skin), 1.6),
    },
    each(B.arms, function(arm) return stroke(arm, line(skin), 31) end),
    flesh(D.mirror "M0-60L18-60L19-36Q30-28 46-24L46 20L42 66L50 110L0 120", skin),
    each(B.arms, function(arm) return stroke(arm, skin, 26) end),
    path("M-18-50H18V-38Q0-26-18-38Z", shade(skin)),
  }
end

-- Drawn over the clothes and the instrument.
function B.hands(child)
  local skin = child.skin
  return {
    place(-66, 78, {
      path("M-4-13C4-15 10-24 16-21Q19-18 15-12C34-14 38-2 34 5C30 16 8 17-4 13", skin, pen(line(skin), 2.6)),
      stroke("M24-4h10M23 4h10", line(skin), 1.8),
    }, { rotate = 40 }),
    place(B.fist[1], B.fist[2], {
      path("M-18-12C-12-20 10-22 17-12Q23 0 17 12C10 21-12 19-18 13", skin, pen(line(skin), 2.6)),
      stroke("M7-5h12M7 4h12M-8-7Q2-5 6-16", line(skin), 1.8),
    }, { rotate = -32 }),
  }
end

local function complexion(child)
  local skin = child.skin
  return {
    path(skull, shade(skin)), clipped(path(skull), blurred(4, ellipse(-3, -152, 107, 101, skin))),
    D.both(ellipse(73, -91, 26, 18, radial({ "#ff6f86", 0.6 }, { "#ff6f86", 0.36 }, { "#ff6f86", 0 }))),
    child.freckles and D.both(each({ { 63, -97 }, { 74, -94 }, { 65, -88 } }, function(at)
      return circle(at[1], at[2], 1.7, line(skin), { opacity = 0.6 })
    end)),
  }
end

local function eye(child, side)
  local white = D.oval(0, 0, 22, 25)
  return place(side * 47, -133, {
    path(white, "white"),
    clipped(path(white), {
      ellipse(-side * 2, 1, 18, 22, vertical(darker(child.eyes, 0.6), child.eyes, lighter(child.eyes, 0.45)),
        pen(darker(child.eyes, 0.55), 1.6)),
      ellipse(-side * 2, 0, 10.5, 13, "#24122c"), ellipse(0, -27, 26, 10, "ink", { opacity = 0.16 }),
    }),
    circle(-side * 2 - 7, -9, 6.4, "white"), circle(-side * 2 + 7, 10, 3, "white", { opacity = 0.9 }),
    place(0, 0, {
      path("M-23 1C-25-34 24-36 25 2C19-28-19-28-23 1Z", lash, pen(lash, child.lashes and 2.6 or 1.4)),
      child.lashes and stroke("M21-11q7 0 11-6M15-20q6-1 9-8", lash, 3),
    }, { flip = side < 0 }),
  })
end

-- With the open smile, which `B.restingMouth` covers.
function B.head(child)
  local skin = child.skin
  return {
    D.both { flesh(D.oval(110, -124, 18, 20), skin), stroke("M114-134q10 6 2 18", shade(skin), 4) },
    complexion(child), stroke(skull, line(skin), 2.6), eye(child, -1), eye(child, 1),
    D.both(stroke("M33-171Q48-180 64-171", child.brows, child.lashes and 3.4 or 5)),
    ellipse(0, -107, 8, 5.5, shade(skin)), ellipse(-2, -109, 3, 1.8, "white", { opacity = 0.55 }),
    path(smile, "#8e2440"),
    clipped(path(smile), { ellipse(0, -65, 16, 11, "#ff8598"), rect(-17, -95, 34, 13, "white", { rx = 5 }) }),
    stroke(smile, "#8e2440", 2.2),
  }
end

function B.restingMouth(child)
  return {
    path(smile, child.skin, pen(child.skin, 7)),
    child.lashes and path("M-11-79Q0-68 11-79Z", "#f58396", pen("#f58396", 3)),
    stroke("M-20-88Q0-70 20-88", "#9c3544", 3.6), stroke("M-24-87l6-4M24-87l-6-4", "#9c3544", 2, { opacity = 0.6 }),
  }
end

function B.eyelids(child)
  return {
    D.both(path("M20-150Q26-164 47-165L84-166V-128Q72-104 47-104Q20-104 20-130Z", child.skin)),
    D.both {
      stroke("M26-130Q47-112 69-130", lash, 4.6),
      child.lashes and stroke("M66-127l9 4M59-123l6 8", lash, 3),
    },
  }
end

B.girl = { skin = "#ffdcc2", eyes = "#2f9fd8", brows = "#8a5234", lashes = true }
B.boy = { skin = "#f2bf94", eyes = "#96582a", brows = "#5c3722", freckles = true }

return B
