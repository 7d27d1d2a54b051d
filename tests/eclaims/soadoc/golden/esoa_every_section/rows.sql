-- Every section of the statement, with mixed-case categories and units, blanks around
-- amounts and an other admission's rows that must not appear.
INSERT INTO MEDICARE.tbMedEsoaSummaryOfFee VALUES
  ('123456', 1, 'ROOMANDBOARD', '3600.00', '720.00', '0.00', '0.00', '0.00', '0.00', '0.00'),
  ('123456', 2, 'DRUGSANDMEDICINE', ' 1250.75 ', '0.00', '0.00', '500.00', '0.00', '0.00', NULL),
  ('123456', 3, 'DRUGSANDMEDICINE', '80.00', '0.00', '0.00', '0.00', '0.00', '0.00', '0.00'),
  ('123456', 4, 'LABORATORYANDDIAGNOSTIC', '950.00', '0.00', '0.00', '0.00', '0.00', '0.00', '0.00'),
  ('123456', 5, 'OPERATINGROOMFEES', '2500.00', '0.00', '0.00', '0.00', '0.00', '0.00', '0.00'),
  ('123456', 6, 'MEDICALSUPPLIES', '431.00', '0.00', '0.00', '0.00', '0.00', '0.00', '0.00'),
  ('123456', 7, 'OTHERS', '1575.00', '0.00', '0.00', '0.00', '0.00', '0.00', '1000.00'),
  ('999999', 1, 'ROOMANDBOARD', '1.00', '0.00', '0.00', '0.00', '0.00', '0.00', '0.00');
INSERT INTO MEDICARE.tbMedEsoaFundSource VALUES
  ('123456', 1, 'CHARITY FUND', '300.00'),
  ('123456', 2, 'mayor''s office', '200.00');
INSERT INTO MEDICARE.tbMedEsoaAmount VALUES
  ('123456', 1, 'HCIPHILHEALTH', '9000.00'),
  ('123456', 2, 'HCIBALANCE', '1306.75'),
  ('123456', 3, 'PFPHILHEALTH', '3000.00'),
  ('123456', 4, 'PFBALANCE', '500.00');
INSERT INTO MEDICARE.tbMedEsoaProfessional VALUES
  ('123456', 1, '1100-0012345-1', 'jose', 'reyes', 'santos', 'jr.', '2500.00', '0.00', '0.00', '0.00', '0.00', '0.00', '0.00'),
  ('123456', 2, '1100-0067890-2', 'ANA', NULL, 'CRUZ', NULL, '1000.00', '0.00', '0.00', '0.00', '0.00', '0.00', '0.00');
INSERT INTO MEDICARE.tbMedEsoaItem VALUES
  ('123456', 1, '2026-12-14 08:30:00', 'RB-WARD', 'RoomAndBoard', 'ward room, per day', 'PER DAY', '1200.00', '3', '3600.00'),
  ('123456', 2, '2026-12-15 14:20:00', 'PARAC500', 'drugsandmedicine', 'paracetamol 500mg', 'tablet', '2.50', '6', '15.00'),
  ('123456', 3, '2026-12-15', 'IVSET', 'MEDICALSUPPLIES', 'iv infusion set', 'ML BOTTLE', '95.50', '2', '191.00'),
  ('123456', 4, NULL, 'AMBU', 'ambulance', 'ambulance conduction', NULL, '1500.00', '1', '1500.00');
