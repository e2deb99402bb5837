// Reads and writes save files with the platform's own binary formatter, to
// show that the game's reader and writer speak the same format.
//
//   mono SaveInterop.exe write CASE FILE   writes the record CASE (fresh,
//                                          midGame, emptied, largest) to FILE
//   mono SaveInterop.exe dump FILE         prints the record in FILE as JSON,
//                                          with the capacity of every list
//   mono SaveInterop.exe time CASE MS      prints the nanoseconds of one round
//                                          trip of CASE (serialize to memory,
//                                          deserialize), timed for about MS ms
//
// The records are those of tests/persistence/SampleRecords.cpp: change both
// together.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class SavesValuesData {
  public int[] progress_ended_levels = new int[7];
  public List<int>[] indexTakeHintSmall = NewIntLists();
  public List<int>[] indexSolvedWords = NewIntLists();
  public List<int>[] indexTakeHint = NewIntLists();
  public List<int>[] iTHS = NewIntLists();
  public List<string>[] falseName = NewStringLists();
  public int languageCount = -1;
  public int sizeTiles = 0;
  public bool sound = true;
  public bool rate = false;
  public int coins = 180;

  static List<int>[] NewIntLists() {
    var lists = new List<int>[7];
    for (int i = 0; i < 7; i++) lists[i] = new List<int>();
    return lists;
  }

  static List<string>[] NewStringLists() {
    var lists = new List<string>[7];
    for (int i = 0; i < 7; i++) lists[i] = new List<string>();
    return lists;
  }
}

// The game's files name their own library; the root class is found by name.
sealed class ByClassName : SerializationBinder {
  public override Type BindToType(string assemblyName, string typeName) {
    return typeName == "SavesValuesData" ? typeof(SavesValuesData) : null;
  }
}

public static class SaveInterop {
  static SavesValuesData MidGame() {
    var r = new SavesValuesData();
    r.progress_ended_levels = new int[] {3, 0, 12, 1, 0, 0, 7};
    r.indexSolvedWords[0].Add(1);
    r.indexSolvedWords[2].AddRange(new int[] {4, 0, 17, 9});
    r.indexTakeHintSmall[2].AddRange(new int[] {5, 11});
    r.iTHS[2].AddRange(new int[] {2, 1});
    r.indexTakeHint[2].Add(3);
    // Equal literals are one string object: the formatter writes it once.
    r.falseName[1].AddRange(new string[] {"ça", "é", "ça"});
    r.falseName[2].AddRange(new string[] {"ма", "ко", "ма", "ть", "ЁЖ"});
    r.falseName[3].Add("ça");
    r.falseName[4].AddRange(new string[] {new string('ж', 70), "ão"});
    r.languageCount = 2;
    r.sizeTiles = -1;
    r.coins = 245;
    r.sound = false;
    r.rate = true;
    return r;
  }

  static SavesValuesData Emptied() {
    var r = new SavesValuesData();
    r.progress_ended_levels = new int[] {1, 1, 1, 1, 1, 1, 1};
    r.indexSolvedWords[1].AddRange(new int[] {3, 1, 4, 1, 5, 9});
    r.indexSolvedWords[1].Clear();
    r.iTHS[0] = new List<int>(8);
    r.iTHS[0].AddRange(new int[] {2, 7, 6, 6, 6});
    r.iTHS[0].RemoveRange(2, 3);
    r.falseName[5].AddRange(new string[] {"ab", "cd", "ef"});
    r.falseName[5].Clear();
    r.falseName[6] = new List<string>(4);
    r.falseName[6].Add("zz");
    r.languageCount = 5;
    r.coins = 0;
    return r;
  }

  // Every list grows one entry at a time, as the game's lists do.
  static SavesValuesData Largest() {
    var decoys = new string[][] {
        new string[] {"TH", "ER", "AN", "IN", "TH", "ON", "ST", "RE", "E", "AN"},
        new string[] {"ÉT", "OU", "LE", "ÇA", "ON", "RE", "ÉT", "EN", "S", "QU"},
        new string[] {"МА", "КО", "ТЬ", "РА", "МА", "СТ", "ОК", "НУ", "Я", "ЖЕ"},
        new string[] {"ÑA", "CI", "ÓN", "LA", "DO", "CI", "RR", "ES", "O", "QU"},
        new string[] {"ÃO", "ÇA", "DE", "LH", "ÃO", "NH", "ES", "TA", "A", "QU"},
        new string[] {"SCH", "EI", "ÄU", "ER", "EI", "ST", "NG", "ÖR", "E", "CH"},
        new string[] {"GL", "CH", "ZZ", "IO", "GL", "TT", "RE", "NO", "A", "SC"}};
    var found = new int[] {4, 0, 17, 9, 12, 3, 19, 7, 11, 1};
    var hinted = new int[] {5, 13, 8, 2, 16, 10, 14, 6, 18, 15};
    var depths = new int[] {2, 1, 3, 0, 1, 4, 2, 1, 0, 3};
    var revealed = new int[] {8, 10, 2, 8, 6, 8, 10, 14, 2, 8, 6, 6, 10, 8, 14, 2, 8, 10, 6, 14, 8, 2, 10, 6};
    var r = new SavesValuesData();
    for (int lang = 0; lang < 7; lang++) {
      r.progress_ended_levels[lang] = 113;
      foreach (int w in found) r.indexSolvedWords[lang].Add(w);
      foreach (int w in hinted) r.indexTakeHintSmall[lang].Add(w);
      foreach (int d in depths) r.iTHS[lang].Add(d);
      foreach (int w in revealed) r.indexTakeHint[lang].Add(w);
      foreach (string s in decoys[lang]) r.falseName[lang].Add(s);
    }
    r.languageCount = 5;
    r.sizeTiles = 1;
    r.coins = 48210;
    r.rate = true;
    return r;
  }

  static SavesValuesData Sample(string name) {
    switch (name) {
      case "fresh": return new SavesValuesData();
      case "midGame": return MidGame();
      case "emptied": return Emptied();
      case "largest": return Largest();
      default: throw new ArgumentException("no record called " + name);
    }
  }

  static void Str(StringBuilder o, string s) {
    if (s == null) {
      o.Append("null");
      return;
    }
    o.Append('"');
    foreach (char c in s) {
      if (c == '"' || c == '\\') o.Append('\\').Append(c);
      else if (c < 0x20 || c > 0x7E) o.AppendFormat("\\u{0:x4}", (int) c);
      else o.Append(c);
    }
    o.Append('"');
  }

  static void Ints(StringBuilder o, IList<int> list) {
    o.Append('[');
    for (int i = 0; i < list.Count; i++) o.Append(i == 0 ? "" : ",").Append(list[i]);
    o.Append(']');
  }

  static void Lists<T>(StringBuilder o, List<T>[] lists, Action<T> item) {
    if (lists == null) {
      o.Append("null");
      return;
    }
    o.Append('[');
    for (int l = 0; l < lists.Length; l++) {
      o.Append(l == 0 ? "[" : ",[");
      for (int i = 0; i < lists[l].Count; i++) {
        if (i > 0) o.Append(',');
        item(lists[l][i]);
      }
      o.Append(']');
    }
    o.Append(']');
  }

  static void Capacities<T>(StringBuilder o, string name, List<T>[] lists, bool last) {
    Str(o, name);
    o.Append(":[");
    for (int l = 0; l < lists.Length; l++) o.Append(l == 0 ? "" : ",").Append(lists[l].Capacity);
    o.Append(last ? "]" : "],");
  }

  static string Json(SavesValuesData r) {
    var o = new StringBuilder();
    o.Append("{\"progress_ended_levels\":");
    Ints(o, r.progress_ended_levels);
    o.Append(",\"indexTakeHintSmall\":");
    Lists(o, r.indexTakeHintSmall, i => o.Append(i));
    o.Append(",\"indexSolvedWords\":");
    Lists(o, r.indexSolvedWords, i => o.Append(i));
    o.Append(",\"indexTakeHint\":");
    Lists(o, r.indexTakeHint, i => o.Append(i));
    o.Append(",\"iTHS\":");
    Lists(o, r.iTHS, i => o.Append(i));
    o.Append(",\"falseName\":");
    Lists(o, r.falseName, s => Str(o, s));
    o.AppendFormat(",\"languageCount\":{0},\"sizeTiles\":{1},\"coins\":{2}", r.languageCount,
                   r.sizeTiles, r.coins);
    o.AppendFormat(",\"sound\":{0},\"rate\":{1}", r.sound ? "true" : "false",
                   r.rate ? "true" : "false");
    o.Append(",\"capacity\":{");
    Capacities(o, "indexTakeHintSmall", r.indexTakeHintSmall, false);
    Capacities(o, "indexSolvedWords", r.indexSolvedWords, false);
    Capacities(o, "indexTakeHint", r.indexTakeHint, false);
    Capacities(o, "iTHS", r.iTHS, false);
    Capacities(o, "falseName", r.falseName, true);
    o.Append("}}");
    return o.ToString();
  }

  // The formatter's round trip, as the benchmark times ours: the record to
  // bytes in memory and back. The mean of the best of five runs, after a
  // warm-up that compiles every path.
  static double RoundTripNanoseconds(SavesValuesData record, int milliseconds) {
    var formatter = new BinaryFormatter();
    var buffer = new MemoryStream();
    Func<long, long> run = count => {
      var clock = Stopwatch.StartNew();
      for (long i = 0; i < count; i++) {
        buffer.SetLength(0);
        formatter.Serialize(buffer, record);
        buffer.Position = 0;
        if (!(formatter.Deserialize(buffer) is SavesValuesData)) throw new InvalidDataException();
      }
      return clock.ElapsedTicks;
    };
    run(500);
    long perRun = 1;
    while (run(perRun) * 1000.0 / Stopwatch.Frequency < milliseconds / 5.0) perRun *= 2;
    double best = double.MaxValue;
    for (int r = 0; r < 5; r++) {
      best = Math.Min(best, run(perRun) * 1e9 / Stopwatch.Frequency / perRun);
    }
    return best;
  }

  public static int Main(string[] args) {
    try {
      if (args.Length == 3 && args[0] == "write") {
        using (var file = File.Create(args[2])) new BinaryFormatter().Serialize(file, Sample(args[1]));
        return 0;
      }
      if (args.Length == 2 && args[0] == "dump") {
        var formatter = new BinaryFormatter();
        formatter.Binder = new ByClassName();
        object root;
        using (var file = File.OpenRead(args[1])) root = formatter.Deserialize(file);
        var record = root as SavesValuesData;
        if (record == null) throw new InvalidDataException("the root is a " + root.GetType());
        Console.WriteLine(Json(record));
        return 0;
      }
      if (args.Length == 3 && args[0] == "time") {
        double ns = RoundTripNanoseconds(Sample(args[1]), int.Parse(args[2]));
        Console.WriteLine(ns.ToString("F0", System.Globalization.CultureInfo.InvariantCulture));
        return 0;
      }
      Console.Error.WriteLine("usage: SaveInterop.exe write CASE FILE | dump FILE | time CASE MS");
      return 2;
    } catch (Exception e) {
      Console.Error.WriteLine(e);
      return 1;
    }
  }
}
