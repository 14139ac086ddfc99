-- What the recipes of several instruments share.

local common = {}

local letters = { "C", "D", "E", "F", "G", "A", "B" }

-- The letter and the note of a degree of C major, counted from 1 at the C of `octave`.
function common.letter(degree) return letters[(degree - 1) % 7 + 1] end
function common.pitch(degree, octave) return common.letter(degree) .. octave + (degree - 1) // 7 end

-- The fill of an upright tube that is lit from the left.
function common.tube(colour)
  return horizontal(darker(colour, 0.12), { lighter(colour, 0.35), at = 0.28 }, { colour, at = 0.6 },
    darker(colour, 0.24))
end

-- The white edge of everything that can be played.
function common.sticker(body) return outlined("white", 5, body) end

-- Draws `body(side)` for -1 and for 1.
function common.bothSides(body) return each({ -1, 1 }, body) end

-- A face that smiles, or shuts its eyes and sings.
function common.face(x, y, width, singing)
  return place(x, y, {
    common.bothSides(function(side)
      return {
        ellipse(side * 40, 12, 11, 8, "#ff8fa3", { opacity = 0.8 }),
        singing and stroke({ "M", side * 24 - 9, -6, "q9-13 18 0" }, "ink", 5)
          or { ellipse(side * 24, -8, 8, 11, "ink"), circle(side * 24 + 2.5, -12, 3.2, "white") },
      }
    end),
    singing and { ellipse(0, 18, 13, 15, "ink"), ellipse(0, 25, 8, 6, "red") } or stroke("M-14 12Q0 28 14 12", "ink",
      5),
  }, { scale = width / 100 })
end

return common
