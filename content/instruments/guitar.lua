-- The neck and strings of a guitar that lies with its body on the left. The strings fan out towards the bridge, as if
-- that end were nearer, so that there is room for a finger on each.

local shapes = require "shapes"

local guitar = {}
guitar.__index = guitar

-- Fields: `middle` (its y), `count` of strings, the x of `bridge` and `nut`, and the strings' spacing at each,
-- `wide` and `narrow`.
function guitar.new(fields) return setmetatable(fields, guitar) end

function guitar:spacing(x)
  return self.wide + (self.narrow - self.wide) * (x - self.bridge) / (self.nut - self.bridge)
end

-- How far string i, counted from the top, lies below the middle.
function guitar:offset(i, x) return (i - (self.count + 1) / 2) * self:spacing(x) end

function guitar:halfWidth(x) return self:spacing(x) * (self.count - 1) / 2 + 17 end

-- From `heel` to the nut, around y = 0, with frets that crowd towards the body and `inlay` between some.
function guitar:fretboard(heel, colour, inlay)
  local function fret(n) return self.nut - (self.nut - self.bridge) * 1.25 * (1 - 2 ^ (-n / 12)) end
  local board = { "M", heel, -self:halfWidth(heel), "L", self.nut, -self:halfWidth(self.nut), "V",
    self:halfWidth(self.nut),
    "L", heel, self:halfWidth(heel), "Z" }
  return {
    path(board, vertical(lighter(colour, 0.1), darker(colour, 0.15)), pen("cream", 5)),
    each(20, function(n)
      local x = fret(n)
      return x > heel + 12 and stroke({ "M", x, 3 - self:halfWidth(x), "V", self:halfWidth(x) - 3 }, "#c9c2cf", 4) or ""
    end),
    each({ 3, 5, 7, 9 }, function(n) return place((fret(n) + fret(n - 1)) / 2, 0, inlay) end),
    rect(self.nut - 6, -self:halfWidth(self.nut) - 3, 16, 2 * self:halfWidth(self.nut) + 6, "cream", { rx = 5 }),
  }
end

-- The tuning posts at `posts`, a place for each string, and the strings' ends that run to them.
function guitar:tuners(posts)
  return each(posts, function(post, i)
    return {
      stroke({ "M", self.nut, self:offset(i, self.nut), "L", post[1], post[2] }, "#c4c6d8", 3.5),
      circle(post[1], post[2], 11, radial("white", "grey"), pen(darker "grey", 2)),
      circle(post[1], post[2], 4, darker "grey"),
    }
  end)
end

-- Half to each side, with the outer strings on the nearest posts.
function guitar:postsOnBothSides(half)
  return each(self.count, function(i)
    local isUpper = i <= (self.count + 1) // 2
    local rank = isUpper and i or self.count + 1 - i
    return { self.nut + 2 + rank * 52, isUpper and -half or half }
  end)
end

-- A key for each of `notes`, the lowest at the top, with its bead at the x `beads`.
function guitar:strings(notes, voice, beads)
  return each(notes, function(pitch, i)
    local from, to = self:offset(i, self.bridge), self:offset(i, self.nut)
    local across = self.nut - self.bridge
    local length, angle = math.sqrt(across ^ 2 + (to - from) ^ 2), math.deg(math.atan(to - from, across))
    local line, thickness = { "M", -length / 2, 0, "H", length / 2 }, 10 - i * 0.8
    return {
      at = { self.bridge + across / 2, self.middle + (from + to) / 2 }, rotate = angle, size = { length, 60 },
      hit = { length + 40, self.wide + 1 }, taper = self.narrow / self.wide,
      sound = note(with(voice, { pitch })),
      draw = {
        place(0, 5, stroke(line, "ink", thickness, { opacity = 0.3 })),
        stroke(line, darker(bright(i), 0.2), thickness + 2),
        stroke(line, lighter(bright(i), 0.2), thickness - 1),
        place(0, -1, stroke(line, "white", 1.5, { opacity = 0.7 })),
        place(beads - self.bridge - length / 2, 0, shapes.bead(0, 0, 24, bright(i), pitch:sub(1, 1)),
          { rotate = -angle }),
      },
    }
  end)
end

return guitar
