// The game's sounds: one QSoundEffect per WAV file, loaded ahead of use. A
// new sound cuts the one playing; a waiting play returns when the sound has
// finished, keeping the window painted without handling input meanwhile.
#pragma once

#include <QObject>
#include <QSoundEffect>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zarvek::shell {

class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();

  // Where shipped sounds are read; empty for the working folder.
  void SetShippedFolder(const std::string& folder) { shippedFolder_ = folder; }
  // Files as the game names them ("sounds\sound1.wav"), relative to the
  // working folder or the shipped folder. Missing files are skipped silently.
  void Preload(const std::vector<std::string>& files);
  void Play(const std::string& file, bool wait);

 private:
  QSoundEffect* Effect(const std::string& file);
  void StopOthers(const QSoundEffect* keep);
  void WaitForEnd(QSoundEffect& effect, int limitMs);

  std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
  std::map<std::string, int> lengthsMs_;
  std::string shippedFolder_;
};

// Length in milliseconds of a PCM WAV file's sound, from its header; 0 when
// the bytes are not a WAV file.
int WavLengthMs(const std::string& bytes);

}  // namespace zarvek::shell
