-- The thumbnails of the sound-page menu.

local subjects = { "cow", "lion", "bird", "dolphin", "automobile", "fire-engine", "drum", "alarm-clock", "bell", "blossom" }

for i, subject in ipairs(subjects) do
  picture { name = "thumbs/sounds/" .. i - 1, size = { 240, 170 }, svg = {
    rect(0, 0, 240, 170, lighter(bright(i), 0.7), { rx = 20 }), icon(subject, 120, 85, 136),
  } }
end
